#pragma once
// The heading of a chooser panel drawn on the panel art (imgPicBoxBG), whose top corners
// carry a star each.
class QLabel;

// Places the heading across the panel's top between the two stars, at the top and height
// given (in the panel), centred, its font made smaller while its text would reach a star.
void PlaceBetweenCornerStars(QLabel* heading, int top, int height);

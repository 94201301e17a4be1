#pragma once
// While an InputHold lives, no click, key or wheel turn reaches any window of the
// program. When the last hold ends, the input that queued up meanwhile (a pupil clicking
// on while a prompt plays, or while a modal box closes) is drained and dropped, so it
// cannot act afterwards on whatever screen shows then.
class InputHold {
public:
    InputHold();
    ~InputHold();
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    // True while some hold lives.
    static bool held();
};

#include "widgets/FrameTitle.h"

#include <QGroupBox>

void TitleInsideFrame(QGroupBox* frame, const QColor& fill)
{
    // The style sheet names only group boxes: the controls inside keep their own look.
    frame->setAutoFillBackground(false);
    frame->setStyleSheet(QStringLiteral("QGroupBox { background-color: %1; border: 1px solid %2; margin: 0px; }"
                                        "QGroupBox::title { subcontrol-origin: border; subcontrol-position: top left;"
                                        " left: 6px; top: 1px; padding: 0px 2px; }")
                             .arg(fill.name(), fill.darker(170).name()));
}

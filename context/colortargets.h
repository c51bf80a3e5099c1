// Windows whose colours are set by a module that does not know their class:
// the settings read and the colour commands reach them through these.
#pragma once

#include <QtGlobal>

// A window painted in one background colour with some of its controls.
class BackColorTarget {
public:
    virtual ~BackColorTarget() = default;
    virtual void SetBackColor(qint32 color) = 0;
};

// A grader window whose background and labels are painted at different
// moments of the colour commands.
class GraderColorTarget {
public:
    virtual ~GraderColorTarget() = default;
    virtual void SetWindowColor(qint32 color) = 0;
    virtual void SetLabelColors(qint32 color) = 0;
};

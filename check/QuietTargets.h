#pragma once

#include "ListTarget.h"
#include "MessageSink.h"
#include "PrintTarget.h"

// Targets for engine readings whose drawing nobody looks at: nothing is drawn, listed or shown,
// and text has no width.
class QuietPrintTarget : public PrintTarget {
public:
    void Cls() override {}
    double CurrentX() const override { return 0; }
    double CurrentY() const override { return 0; }
    void SetCurrentX(double) override {}
    void SetCurrentY(double) override {}
    void SetForeColor(quint32) override {}
    void Print(const QString&, bool) override {}
    void PrintNewLine() override {}
    double TextWidth(const QString&) const override { return 0; }
    double TextHeight(const QString&) const override { return 0; }
};

class QuietList : public ListTarget {
public:
    void Clear() override {}
    void AddItem(const QString&) override {}
};

class QuietMessages : public MessageSink {
public:
    void ShowMessage(const QString&) override {}
};

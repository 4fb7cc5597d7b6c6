/*
 * Drives UserControl through ProbeControl, a subclass whose hooks each append a tag to a log, so
 * each test sends Qt events or calls the public API and then compares the log and the control's
 * state with what it expects. The tests cover the life cycle (new, load, save), naming and ambient
 * properties, twip and himetric conversion, the drawing surface and its mask, how a container sees
 * its child widgets, and how Qt mouse, key, shortcut, show and focus events become hook calls.
 * Each test builds its own control, and the one test that changes the logging rules and message
 * handler puts both back before it ends.
 */
#include "UserControl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Colors.h"
#include "PropertyBag.h"
#include "Units.h"
#include "VirtualKeys.h"

namespace {

// A control that logs its hooks and keeps two properties, as a real control would.
class ProbeControl : public UserControl {
public:
    using UserControl::UserControl;

    // Each hook appends a tag here in call order; the tests compare the whole list, so an extra or
    // missing hook call fails them.
    QStringList log;
    QString caption;
    // Filled from two keys that differ only in letter case; the defaults 1 and 2 differ from the
    // stored values, so a missed read shows.
    quint32 windowColor = 0;
    quint32 skinColor = 0;
    // Redraw paints the whole surface in this colour, and the tests compare grabbed pixels against
    // it.
    QRgb fill = qRgb(0, 128, 0);
    QRgb paintFill = 0;  // drawn in OnPaint when set
    // When set, ReadProperties throws after the caption is read, so the load's error handling runs
    // with part of the state already changed.
    bool failRead = false;

    // Exposes the protected notification and redraw so the tests can trigger them from outside.
    void Change(const QString& name) { PropertyChanged(name); }
    void RedrawNow() { Redraw(); }

protected:
    void InitProperties() override {
        log << "init";
        caption = Name();
    }
    void ReadProperties(const PropertyBag& bag) override {
        log << "read";
        // Falls back to the control's name when the bag has no Caption, the same value
        // InitProperties sets.
        caption = bag.Read<QString>(QStringLiteral("Caption"), Name());
        if (failRead) throw std::runtime_error("unreadable");
        windowColor = bag.Read<quint32>(QStringLiteral("BackColor"), 1u);
        skinColor = bag.Read<quint32>(QStringLiteral("backColor"), 2u);
    }
    void ApplyProperties() override { log << "apply"; }
    void WriteProperties(PropertyBag& bag) override {
        // The name is passed as the default; the save test expects nothing to be written while the
        // caption still equals it.
        bag.WriteProperty(QStringLiteral("Caption"), caption, Name());
    }
    void Redraw() override {
        log << "redraw";
        surface().image().fill(fill);
    }
    void OnResize() override {
        log << "resize";
        // Chains to the base handler; the logs expect a redraw right after each logged resize.
        UserControl::OnResize();
    }
    void OnPaint() override {
        log << "paint";
        // Draws only when a colour is set, so the AutoRedraw test can tell OnPaint's drawing apart
        // from Redraw's.
        if (paintFill) surface().image().fill(paintFill);
    }
    void OnShow() override { log << "show"; }
    void OnHide() override { log << "hide"; }
    void OnGotFocus() override { log << "gotfocus"; }
    void OnLostFocus() override { log << "lostfocus"; }
    void OnMouseDown(int b, int s, float x, float y) override { Mouse("down", b, s, x, y); }
    void OnMouseMove(int b, int s, float x, float y) override { Mouse("move", b, s, x, y); }
    void OnMouseUp(int b, int s, float x, float y) override { Mouse("up", b, s, x, y); }
    void OnDblClick(int b, int s, float x, float y) override { Mouse("dblclick", b, s, x, y); }
    void OnClick() override { log << "click"; }
    void OnKeyDown(int code, int shift) override {
        log << QStringLiteral("keydown %1 %2").arg(code).arg(shift);
    }
    void OnKeyUp(int code, int shift) override {
        log << QStringLiteral("keyup %1 %2").arg(code).arg(shift);
    }
    void OnKeyPress(int ascii) override { log << QStringLiteral("keypress %1").arg(ascii); }
    void OnAccessKeyPress(int ascii) override { log << QStringLiteral("accesskey %1").arg(ascii); }
    void OnAmbientChanged(const QString& name) override { log << "ambient " + name; }

private:
    // Logs "what button shift x,y"; whole floats print without decimals, so 5.0 shows as 5 and 7.5
    // as 7.5.
    void Mouse(const char* what, int button, int shift, float x, float y) {
        log << QStringLiteral("%1 %2 %3 %4,%5").arg(what).arg(button).arg(shift).arg(x).arg(y);
    }
};

// ---- Life cycle ----------------------------------------------------------------------------

TEST(UserControlTest, NewInstanceInitialisesThenRunsTheResizeHandling) {
    ProbeControl control;
    control.SetName(QStringLiteral("FxFrame1"));
    // InitNew runs init, then the resize handling, then redraw, and the caption takes the name set
    // just before.
    control.InitNew();
    EXPECT_EQ(control.log, QStringList({"init", "resize", "redraw"}));
    EXPECT_EQ(control.caption, QStringLiteral("FxFrame1"));
}

TEST(UserControlTest, LoadReadsThenAppliesThenRedrawsAndCanBeRepeated) {
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Caption"), QStringLiteral("编辑区"));
    bag.WriteProperty(QStringLiteral("BackColor"), 0x8000000Fu);
    bag.WriteProperty(QStringLiteral("backColor"), 0xD8E9ECu);

    ProbeControl control;
    control.SetName(QStringLiteral("FxFrame26"));
    // Load runs read, apply and redraw in that order.
    control.Load(bag);
    EXPECT_EQ(control.log, QStringList({"read", "apply", "redraw"}));
    EXPECT_EQ(control.caption, QStringLiteral("编辑区"));
    // Lookups ignore letter case (see the save test), yet the first read gets the first stored
    // value and the second read gets the second.
    EXPECT_EQ(control.windowColor, 0x8000000Fu);
    EXPECT_EQ(control.skinColor, 0xD8E9ECu);

    // A second load of the same bag starts again at the first of the repeated keys.
    ProbeControl twin;
    twin.Load(bag);
    EXPECT_EQ(twin.windowColor, 0x8000000Fu);
    EXPECT_EQ(twin.skinColor, 0xD8E9ECu);
}

TEST(UserControlTest, AFailingLoadStepIsSkippedAndTheNextStillRuns) {
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Caption"), QStringLiteral("kept"));
    ProbeControl control;
    control.failRead = true;
    control.SetName(QStringLiteral("Probe1"));

    // Silent by default; with the controls' logging category on, the failure is told.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext& context, const QString& message) {
            // Only this category's messages are kept, so output from elsewhere doesn't change the
            // count.
            if (QLatin1String(context.category) == QLatin1String("veltrane.controls"))
                logged << message;
        });
    // First load with the category's debug output off: the failure must produce no message.
    control.Load(bag);
    EXPECT_TRUE(logged.isEmpty());
    // Turns on debug output for the category, so the second load's failure must be reported
    // exactly once.
    QLoggingCategory::setFilterRules(QStringLiteral("veltrane.controls.debug=true"));
    control.Load(bag);
    // Resets the rules and the handler so later tests run with the default logging.
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);

    // Both loads carried on past the throwing read to apply and redraw.
    EXPECT_EQ(control.log, QStringList({"read", "apply", "redraw", "read", "apply", "redraw"}));
    // The caption read before the throw is kept, not rolled back.
    EXPECT_EQ(control.caption, QStringLiteral("kept"));
    ASSERT_EQ(logged.size(), 1);
    // The message names the control, the failing step and the exception text.
    EXPECT_TRUE(logged[0].contains("Probe1") && logged[0].contains("ReadProperties") &&
                logged[0].contains("unreadable"))
        << logged[0].toStdString();
}

TEST(UserControlTest, SaveWritesThroughTheControlAndChangesAreReported) {
    ProbeControl control;
    control.SetName(QStringLiteral("FxFrame1"));
    control.InitNew();
    PropertyBag defaults;
    // Right after InitNew the caption equals its default, the name, so Save writes nothing.
    control.Save(defaults);
    EXPECT_TRUE(defaults.IsEmpty());

    // Watches the signal that PropertyChanged emits, expecting one emission carrying the property
    // name.
    QSignalSpy changes(&control, &UserControl::propertyChanged);
    control.caption = QStringLiteral("预览效果");
    control.Change(QStringLiteral("Caption"));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toString(), QStringLiteral("Caption"));
    PropertyBag changed;
    control.Save(changed);
    // The read uses a lower-case key, which still finds "Caption", so the bag's lookup ignores
    // letter case.
    EXPECT_EQ(changed.Read<QString>(QStringLiteral("caption"), QString()),
              QStringLiteral("预览效果"));
}

// ---- Identity, ambient, units -------------------------------------------------------------

TEST(UserControlTest, NewInstanceNameTakesTheLowestFreeNumber) {
    QWidget form;
    // With no child of that base name, numbering starts at 1.
    EXPECT_EQ(UserControl::NewInstanceName(&form, QStringLiteral("FxFrame")),
              QStringLiteral("FxFrame1"));
    // FxFrame1 is taken; getting FxFrame2 afterwards shows that the lowest unused number is chosen
    // and that FxFrame02 and FxFrameX2 don't count as number 2.
    for (const char* name : {"FxFrame1", "fxframe3", "FxFrame02", "FxFrameX2", "xButton2"}) {
        auto* child = new QWidget(new QWidget(&form));  // names count at any depth
        child->setObjectName(QString::fromLatin1(name));
    }
    EXPECT_EQ(UserControl::NewInstanceName(&form, QStringLiteral("FxFrame")),
              QStringLiteral("FxFrame2"));
    // xButton2 exists but 1 is free, so the result is xButton1 rather than the number after the
    // highest.
    EXPECT_EQ(UserControl::NewInstanceName(&form, QStringLiteral("xButton")),
              QStringLiteral("xButton1"));
}

TEST(UserControlTest, AmbientDefaultsAndChangeNotices) {
    ProbeControl control;
    const UserControl::AmbientProperties& ambient = control.Ambient();
    // Before any SetAmbient the control is in user mode, with the expected font and the two named
    // system colours for back and fore colour.
    EXPECT_TRUE(control.UserMode());
    EXPECT_EQ(ambient.Font.family(), QStringLiteral("宋体"));
    EXPECT_EQ(ambient.Font.pixelSize(), 12);  // 9 pt at 96 dpi
    EXPECT_EQ(Colors::TranslateColor(ambient.BackColor), Colors::GetSysColor(15));
    EXPECT_EQ(Colors::TranslateColor(ambient.ForeColor), Colors::GetSysColor(8));

    UserControl::AmbientProperties designer = ambient;
    designer.UserMode = false;
    designer.BackColor = 0xD8E9EC;
    // Changing two fields reports each by name through OnAmbientChanged, in this order.
    control.SetAmbient(designer);
    EXPECT_EQ(control.log, QStringList({"ambient UserMode", "ambient BackColor"}));
    EXPECT_FALSE(control.UserMode());
    control.log.clear();
    // Setting the same values again reports nothing.
    control.SetAmbient(designer);
    EXPECT_TRUE(control.log.isEmpty());
}

TEST(Units, ConversionsRoundHalvesToEven) {
    struct Case {
        double in;
        int twipsToPixels;
        int himetricToPixels;
    };
    // Twips convert at 15 per pixel with halves rounded to even: 22.5 is 1.5 pixels and gives 2,
    // 37.5 is 2.5 and also gives 2, and -22.5 gives -2; 7 (0.47) gives 0 and 8 (0.53) gives 1.
    const Case cases[] = {
        {0, 0, 0},      {15, 1, 1},       {7, 0, 0},       {8, 1, 0},
        {22.5, 2, 1},   {37.5, 2, 1},     {-22.5, -2, -1}, {2645, 176, 100},
        {66.125, 4, 2}, {198.375, 13, 8}, {13, 1, 0},      {14, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Units::TwipsToPixels(c.in), c.twipsToPixels) << c.in;
        EXPECT_EQ(Units::HimetricToPixels(c.in), c.himetricToPixels) << c.in;
    }
    // 80 pixels × 15 = 1200 twips.
    EXPECT_EQ(Units::PixelsToTwips(80), 1200);
    // A result beyond int range is clamped to the largest int rather than wrapped.
    EXPECT_EQ(Units::TwipsToPixels(1e300), std::numeric_limits<int>::max());
}

// ---- Surface, painting, mask ---------------------------------------------------------------

TEST(UserControlTest, SurfaceFollowsTheWidgetSizeEvenWhileHidden) {
    ProbeControl control;
    // 1200 / 15 = 80 pixels wide; 350 / 15 ≈ 23.3, which rounds to 23 pixels high.
    control.SetSizeTwips(1200, 350);
    EXPECT_EQ(control.size(), QSize(80, 23));
    EXPECT_EQ(control.surface().size(), QSize(80, 23));
    EXPECT_EQ(control.log, QStringList({"resize", "redraw"}));
    EXPECT_EQ(control.WidthTwips(), 1200);
    // The height reads back from the pixel size: 23 × 15 = 345, not the 350 that was set.
    EXPECT_EQ(control.HeightTwips(), 345);

    control.resize(30, 20);  // Qt holds the resize event back until shown
    EXPECT_EQ(control.surface().size(), QSize(30, 20));
}

TEST(UserControlTest, TheWidgetShowsTheSurfaceAndAutoRedrawOrdersThePaintHook) {
    ProbeControl control;
    control.SetSizeTwips(300, 300);
    // The control is shown before the log is cleared, so only the hooks run by the grab below
    // remain.
    control.show();
    control.log.clear();
    control.paintFill = qRgb(0, 0, 255);
    // AutoRedraw: the persistent image is shown; what OnPaint draws shows next time.
    EXPECT_EQ(control.grab().toImage().pixel(3, 3), control.fill);
    // The grab ran the paint hook exactly once.
    EXPECT_EQ(control.log, QStringList({"paint"}));

    control.RedrawNow();
    // Redraw has just filled the surface with fill, yet with AutoRedraw off the grab shows what
    // OnPaint drew.
    control.SetAutoRedraw(false);
    EXPECT_EQ(control.grab().toImage().pixel(3, 3), qRgb(0, 0, 255));
}

TEST(UserControlTest, TransparentBackStyleCutsOutTheMaskColor) {
    ProbeControl control;
    control.SetSizeTwips(150, 150);  // 10 x 10
    control.surface().image().fill(qRgb(255, 255, 255));
    // Left half red and right half white.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 5; ++x)
            control.surface().image().setPixel(x, y, qRgb(255, 0, 0));
    control.SetMaskColor(Colors::Rgb(255, 0, 0));
    EXPECT_TRUE(control.mask().isEmpty());  // opaque: no mask

    control.SetBackStyle(BackStyle::Transparent);
    // When transparent, pixels in the mask colour are cut out, so the red left half is outside the
    // mask and the white right half inside.
    EXPECT_FALSE(control.mask().contains(QPoint(2, 5)));
    EXPECT_TRUE(control.mask().contains(QPoint(7, 5)));

    // A mask picture decides instead of the drawing.
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    picture.setPixel(1, 1, qRgb(0, 0, 0));
    control.SetMaskPicture(picture);
    // Only the one black pixel differs from the mask colour, so the mask is that single pixel,
    // whatever the surface holds.
    EXPECT_EQ(control.mask(), QRegion(1, 1, 1, 1));

    // All of it in the mask colour: nothing shows (an empty mask would show everything).
    picture.fill(qRgb(255, 0, 0));
    control.SetMaskPicture(picture);
    // The mask is not empty but covers nothing inside the control's rectangle, because an empty
    // QWidget mask means no mask at all.
    EXPECT_FALSE(control.mask().isEmpty());
    EXPECT_TRUE(control.mask().intersected(control.rect()).isEmpty());

    // System colours are translated.
    picture.fill(Colors::ToQColor(Colors::GetSysColor(15)).rgb());
    picture.setPixel(4, 4, qRgb(0, 0, 0));
    control.SetMaskPicture(picture);
    // The mask colour is given as a system colour value; a mask of only (4,4) shows it was matched
    // against the translated colour the picture was filled with.
    control.SetMaskColor(0x8000000F);
    EXPECT_EQ(control.mask(), QRegion(4, 4, 1, 1));

    control.SetBackStyle(BackStyle::Opaque);
    // Going back to opaque removes the mask.
    EXPECT_TRUE(control.mask().isEmpty());
}

TEST(UserControlTest, WindowRegionShapesTheControlAlsoWhenTransparent) {
    ProbeControl control;
    control.SetSizeTwips(150, 150);  // 10 x 10
    // The rectangle's right and bottom edges are excluded: 2 to 8 gives a 6 × 6 mask at (2,2).
    control.SetWindowRegion(Gdi::Region::FromRect({2, 2, 8, 8}));
    EXPECT_EQ(control.mask(), QRegion(2, 2, 6, 6));
    // Transparent: the mask colour cuts further inside the shape.
    control.surface().image().fill(qRgb(255, 255, 255));
    control.surface().image().setPixel(3, 3, qRgb(255, 0, 0));
    control.SetMaskColor(Colors::Rgb(255, 0, 0));
    control.SetBackStyle(BackStyle::Transparent);
    // (3,3) is red and cut out, (4,4) stays, and (9,9) lies outside the shape, so the mask is the
    // shape minus the mask colour.
    EXPECT_FALSE(control.mask().contains(QPoint(3, 3)));
    EXPECT_TRUE(control.mask().contains(QPoint(4, 4)));
    EXPECT_FALSE(control.mask().contains(QPoint(9, 9)));
    control.SetBackStyle(BackStyle::Opaque);
    // An empty shape shows nothing rather than everything.
    control.SetWindowRegion(Gdi::Region());
    EXPECT_TRUE(control.mask().intersected(control.rect()).isEmpty());
    // Removing the shape with nullopt, while the style is opaque, leaves no mask at all.
    control.SetWindowRegion(std::nullopt);
    EXPECT_TRUE(control.mask().isEmpty());
}

// ---- Children as the container sees them ---------------------------------------------------

TEST(UserControlTest, ContainedControlsKeepTopHelpIdAndTabStop) {
    ProbeControl container;
    auto* edit = new QLineEdit(&container);
    auto* label = new QLabel(&container);
    auto* part = new QWidget(&container);
    // This widget is marked as a constituent part of the control and so is not listed as
    // contained.
    UserControl::SetConstituent(part);
    auto* tabOnly = new QWidget(&container);
    tabOnly->setFocusPolicy(Qt::TabFocus);
    // A Qt::Tool child is its own window and is left out of the list.
    auto* floating = new QWidget(&container, Qt::Tool);
    Q_UNUSED(floating);
    // The list holds the remaining children in creation order.
    EXPECT_EQ(container.ContainedControls(), QList<QWidget*>({edit, label, tabOnly}));

    // The top is kept in twips: 64200 / 15 = 4280 pixels, and TopOf returns the value that was
    // set.
    UserControl::SetTopOf(edit, 63000 + 1200);
    EXPECT_EQ(UserControl::TopOf(edit), 64200);
    EXPECT_EQ(edit->y(), 4280);

    EXPECT_EQ(UserControl::WhatsThisHelpIDOf(edit), 0);  // until the container sets one

    // A text box leaves the Tab order but stays focusable by click, and comes back as it was.
    EXPECT_EQ(UserControl::TabStopOf(edit), true);
    EXPECT_TRUE(UserControl::SetTabStopOf(edit, false));
    EXPECT_EQ(UserControl::TabStopOf(edit), false);
    // Turning the tab stop off removes only the Tab bit from the focus policy, so click focus
    // remains.
    EXPECT_EQ(edit->focusPolicy(), Qt::FocusPolicy(Qt::StrongFocus & ~Qt::TabFocus));
    EXPECT_TRUE(UserControl::SetTabStopOf(edit, true));
    EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus);

    // A label keeps the tab stop written to it, and switching it on must not make it focusable.
    EXPECT_EQ(UserControl::TabStopOf(label), true);
    // A NoFocus label still reports a tab stop, stored apart from its focus policy.
    EXPECT_TRUE(UserControl::SetTabStopOf(label, false));
    EXPECT_EQ(UserControl::TabStopOf(label), false);
    EXPECT_TRUE(UserControl::SetTabStopOf(label, true));
    EXPECT_EQ(UserControl::TabStopOf(label), true);
    // The stored tab stop changed, but the policy stayed NoFocus.
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);

    // A widget focused only by Tab still has its (switched off) tab stop.
    EXPECT_TRUE(UserControl::SetTabStopOf(tabOnly, false));
    EXPECT_EQ(UserControl::TabStopOf(tabOnly), false);
    EXPECT_TRUE(UserControl::SetTabStopOf(tabOnly, true));
    // A Tab-only policy comes back unchanged after off and on.
    EXPECT_EQ(tabOnly->focusPolicy(), Qt::TabFocus);

    // Deleting a child drops it from the list.
    delete edit;
    EXPECT_EQ(container.ContainedControls(), QList<QWidget*>({label, tabOnly}));
}

// ---- Input and state events -----------------------------------------------------------------

void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
               QPointF pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The global position is mapped from the local point, as a real event would carry it.
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, held, modifiers);
    QCoreApplication::sendEvent(w, &event);
}

TEST(UserControlTest, MouseEventsCarryButtonShiftAndPosition) {
    ProbeControl control;
    control.SetSizeTwips(600, 300);  // 40 x 20
    control.log.clear();
    const Qt::KeyboardModifiers shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
    // Left button gives 1, and Shift plus Ctrl give shift state 3.
    SendMouse(&control, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 6},
              shiftCtrl);
    SendMouse(&control, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton,
              {7.5, 6});
    SendMouse(&control, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {8, 6},
              Qt::AltModifier);
    // Down and up report the button that changed, while move reports every held button (left plus
    // right gives 3). Alt alone gives 4, and a left release inside the control adds a click.
    EXPECT_EQ(control.log, QStringList({"down 1 3 5,6", "move 3 0 7.5,6", "up 1 4 8,6", "click"}));

    struct Case {
        const char* name;
        Qt::MouseButton button;
        QPointF release;
        bool clicks;
    };
    // A click needs a left press and release inside the 40 × 20 control: (39,19) is the last pixel
    // inside, x 40 and x -1 lie just outside, and the right button never clicks.
    const Case cases[] = {
        {"left released inside", Qt::LeftButton, {39, 19}, true},
        {"left released outside", Qt::LeftButton, {40, 5}, false},
        {"left released left of it", Qt::LeftButton, {-1, 5}, false},
        {"right button", Qt::RightButton, {5, 5}, false},
    };
    for (const Case& c : cases) {
        control.log.clear();
        SendMouse(&control, QEvent::MouseButtonPress, c.button, c.button, {5, 5});
        SendMouse(&control, QEvent::MouseButtonRelease, c.button, Qt::NoButton, c.release);
        EXPECT_EQ(control.log.contains("click"), c.clicks) << c.name;
    }
}

TEST(UserControlTest, DoubleClickReplacesTheSecondPressAndItsReleaseDoesNotClick) {
    ProbeControl control;
    control.SetSizeTwips(600, 300);
    control.log.clear();
    SendMouse(&control, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 5});
    SendMouse(&control, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {5, 5});
    SendMouse(&control, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {5, 5});
    SendMouse(&control, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {5, 5});
    // Qt sends press, release, double-click, release; the double-click stands in for a second
    // down, and its release logs up without a second click.
    EXPECT_EQ(control.log, QStringList({"down 1 0 5,5", "up 1 0 5,5", "click", "dblclick 1 0 5,5",
                                        "up 1 0 5,5"}));
}

TEST(UserControlTest, KeysArriveAsVirtualKeyCodesAndCharacters) {
    ProbeControl control;
    const auto key = [&](QEvent::Type type, int qtKey, Qt::KeyboardModifiers mods, QString text) {
        QKeyEvent event(type, qtKey, mods, text);
        QCoreApplication::sendEvent(&control, &event);
    };
    // Shift+A gives virtual code 65 with shift 1, followed by a keypress with character code 65.
    key(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    key(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    key(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // Each press logs keydown before keypress, and Return gives 13 for both.
    EXPECT_EQ(control.log, QStringList({"keydown 65 1", "keypress 65", "keyup 65 1", "keydown 13 0",
                                        "keypress 13", "keyup 13 0"}));

    const std::pair<int, int> codes[] = {{Qt::Key_7, '7'},      {Qt::Key_F1, 0x70},
                                         {Qt::Key_Left, 0x25},  {Qt::Key_Escape, 0x1B},
                                         {Qt::Key_Space, 0x20}, {Qt::Key_Delete, 0x2E},
                                         {Qt::Key_Colon, 0xBA}, {Qt::Key_unknown, 0}};
    // Each listed Qt key maps to its code, and an unknown key maps to 0.
    for (const auto& [qtKey, code] : codes)
        EXPECT_EQ(VirtualKeyCode(qtKey), code);
}

TEST(UserControlTest, AccessKeysReachTheControlWithAlt) {
    ProbeControl control;
    // The access key is set in lower case, yet Alt+F matches it and is reported as 70, the
    // upper-case character code.
    control.SetAccessKeys(QStringLiteral("f"));
    QShortcutEvent press(QKeySequence(Qt::ALT | Qt::Key_F), 0);
    // The matching shortcut is reported as handled.
    EXPECT_TRUE(QCoreApplication::sendEvent(&control, &press));
    QShortcutEvent other(QKeySequence(Qt::ALT | Qt::Key_G), 0);
    QCoreApplication::sendEvent(&control, &other);
    QShortcutEvent plain(QKeySequence(Qt::Key_F), 0);
    QCoreApplication::sendEvent(&control, &plain);
    // Alt+G and F without Alt don't reach the hook.
    EXPECT_EQ(control.log, QStringList({"accesskey 70"}));
}

TEST(UserControlTest, ShowHideAndFocusHooks) {
    ProbeControl control;
    control.show();
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(&control, &in);
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&control, &out);
    control.hide();
    // Resize, redraw and paint calls depend on how the platform shows the window, so they are
    // dropped before comparing.
    control.log.removeAll("resize");
    control.log.removeAll("redraw");
    control.log.removeAll("paint");
    EXPECT_EQ(control.log, QStringList({"show", "gotfocus", "lostfocus", "hide"}));
}

}  // namespace

/*
 * Checks the finished window from outside: its component tree, its properties, the pixels it
 * paints, and how it answers keys, clicks and assistive technology. Each test gets a window of its
 * own, since init builds and shows a TForm1 and cleanup destroys it. The pixel tests grab the
 * window or a control into an image and sample it in logical coordinates, comparing the result
 * with palette colours or a contrast ratio. Tests that play a game create a SimulatedClock first
 * and schedule their probes on it; the click on Start then returns after the game, with the
 * probes' results already stored in local variables.
 */
#include "Colors.h"
#include "GameTiming.h"
#include "SimulatedClock.h"
#include "TButton.h"
#include "TGroupBox.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TestMain.h"
#include "kolvan12_Tormelsang.h"

#include <QAccessible>
#include <QDebug>
#include <QImage>
#include <QSignalSpy>

#include <cmath>
#include <functional>

namespace {

// The search goes through children at every depth, so Label1 is found from the form although it
// sits inside GroupBox1. Both the class and the object name must match; otherwise the result is
// null, which most callers here dereference unchecked because the names are fixed by the design.
template <class Control> Control* Find(const QWidget& Form, const char* Name)
{
    return Form.findChild<Control*>(Name);
}

// Point is in logical coordinates, while a grabbed image holds device pixels. At a device pixel
// ratio of 2 the point (4, 4) reads the image's pixel (8, 8); without the scaling, samples would
// land on the wrong control on an enlarged screen.
QColor PixelAt(const QImage& Image, QPoint Point)
{
    const qreal Scale = Image.devicePixelRatio();
    return Image.pixelColor(qRound(Point.x() * Scale), qRound(Point.y() * Scale));
}

// The colour a control at rest shows: its surroundings', through its
// background role.
QColor AtRest(const QWidget& Control)
{
    return Control.palette().color(Control.backgroundRole());
}

// Contrast ratio as the accessibility guidelines define it.
double Contrast(const QColor& A, const QColor& B)
{
    // Relative luminance: each channel is made linear first, then weighted. The weights add up to
    // 1, so white gives 1 and black gives 0, and their ratio is 1.05 / 0.05 = 21. Taking the
    // larger value as numerator below makes the order of the two colours irrelevant, and the
    // result is never less than 1.
    const auto Luminance = [](const QColor& Color) {
        const auto Linear = [](double C) { return C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4); };
        return 0.2126 * Linear(Color.redF()) + 0.7152 * Linear(Color.greenF()) + 0.0722 * Linear(Color.blueF());
    };
    const double LA = Luminance(A);
    const double LB = Luminance(B);
    return (std::max(LA, LB) + 0.05) / (std::min(LA, LB) + 0.05);
}

// The text pixel in Area that stands out most from Background: a glyph's
// core, drawn in the text's own colour.
QColor TextIn(const QImage& Image, QRect Area, const QColor& Background)
{
    // Starting from Background means a contrast of 1, so an area without any text returns
    // Background itself and fails a caller's minimum of 4.5. The bounds of both loops are
    // inclusive because QRect's right() and bottom() name the last column and row inside the
    // rectangle.
    QColor Best = Background;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            if (const QColor Pixel = PixelAt(Image, {x, y}); Contrast(Pixel, Background) > Contrast(Best, Background))
                Best = Pixel;
    return Best;
}

// A value as the debug stream shows it, which knows the geometry types that
// QTest cannot print inside a QVariant.
QString Described(const QVariant& Value)
{
    QString Text;
    // The temporary QDebug writes into Text and is destroyed at the end of this statement, so that
    // the string is complete before it is returned.
    QDebug(&Text).nospace().noquote() << Value;
    return Text;
}

// A desktop in dark colours, as dark themes set them.
QPalette DarkDesktop()
{
    // The constructor takes the button colour first and the window colour second, and Qt derives
    // the remaining roles from them. The three text roles are then set explicitly to a near white.
    QPalette Dark(QColor(49, 54, 59), QColor(35, 38, 41));
    Dark.setColor(QPalette::WindowText, QColor(252, 252, 252));
    Dark.setColor(QPalette::ButtonText, QColor(252, 252, 252));
    Dark.setColor(QPalette::Text, QColor(252, 252, 252));
    return Dark;
}

// Gives the desktop a palette while it lives, handed on to the windows as
// Qt hands one on, and gives it back the one it had however the test
// ends.
class DesktopPalette {
public:
    // FBefore is initialised before the body calls Set, so it holds the palette in force until
    // then. Objects of this class must end in the reverse order of their creation, as locals do,
    // or an older palette would be put back too early.
    explicit DesktopPalette(const QPalette& Palette) : FBefore(QApplication::palette()) { Set(Palette); }
    ~DesktopPalette() { Set(FBefore); }
    // A copy would restore the palette a second time, at the end of its own life.
    DesktopPalette(const DesktopPalette&) = delete;
    DesktopPalette& operator=(const DesktopPalette&) = delete;

private:
    static void Set(const QPalette& Palette)
    {
        QApplication::setPalette(Palette);
        // Events the palette change has posted are handled before Set returns, so a test can grab
        // the window in its next statement.
        QCoreApplication::processEvents();
    }

    QPalette FBefore;
};

// A point inside a control that its caption does not cover.
QPoint Clear(const QWidget& Control)
{
    // The result is in the window's coordinates and fits a grab of the whole form, not one of the
    // control alone. For Panel1, at (220, 24) and 41 high, the point (4, 20) becomes (224, 44):
    // past the bevel on the left and short of the centred caption.
    return Control.mapTo(Control.window(), QPoint(4, Control.height() / 2));
}

} // namespace

// What a row of a table reads off the window, once it shows.
using Reading = std::function<QVariant(TForm1&)>;
// Lets a Reading be the type of a table column, stored by addColumn's rows and taken out again by
// QFETCH.
Q_DECLARE_METATYPE(Reading)

class WindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;

private slots:
    // Runs before every test function and every row of its table, so captions, colours and hidden
    // places left by one game do not reach the next test.
    void init()
    {
        Form = std::make_unique<TForm1>(Application);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }

    // Runs after a failed test too. Without it, init would construct the next form while the old
    // one still existed, because the assignment destroys the old form last.
    void cleanup() { Form.reset(); }

    // The measure the text checks below rely on, against the ratios the
    // guidelines and their checkers give for well-known pairs.
    void theContrastMeasure_data()
    {
        QTest::addColumn<QColor>("Text");
        QTest::addColumn<QColor>("Background");
        QTest::addColumn<double>("Ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
        // This pair and the next lie on either side of 4.5, the minimum the text checks below
        // demand, so a small error in the measure near that limit would show.
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
        QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.00;
        QTest::newRow("black on lime") << QColor(Qt::black) << QColor(0, 255, 0) << 15.30;
    }

    void theContrastMeasure()
    {
        QFETCH(QColor, Text);
        QFETCH(QColor, Background);
        QFETCH(double, Ratio);
        // The references are given to two decimals.
        const double Measured = Contrast(Text, Background);
        // Half a unit of the second decimal is the most that rounding can account for. Red on
        // white, for example, measures 1.05 / 0.2626, about 3.998, against the 4.00 in the table.
        QVERIFY2(std::abs(Measured - Ratio) <= 0.005, qPrintable(QString::number(Measured)));
    }

    // Index is the position in the form's component list. Parent is the widget a component sits
    // in, which also sets the origin of its Geometry: Label1's corner (30, 26) counts from
    // GroupBox1, not from the form.
    void theComponentsInTheirOrder_data()
    {
        QTest::addColumn<int>("Index");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Kind");
        QTest::addColumn<QString>("Parent");
        QTest::addColumn<QRect>("Geometry");
        QTest::addColumn<QByteArray>("Caption");

        const auto Row = [](int Index, const char* Name, const char* Kind, const char* Parent, QRect Geometry,
                            const char* Caption) {
            QTest::newRow(Name) << Index << QString(Name) << QString(Kind) << QString(Parent) << Geometry
                                << QByteArray(Caption);
        };
        Row(0, "Panel1", "TPanel", "Form1", {220, 24, 97, 41}, "Panel1");
        Row(1, "Panel2", "TPanel", "Form1", {330, 102, 98, 41}, "Panel2");
        Row(2, "Panel3", "TPanel", "Form1", {421, 180, 98, 41}, "Panel3");
        Row(3, "Panel4", "TPanel", "Form1", {330, 258, 98, 41}, "Panel4");
        Row(4, "Panel5", "TPanel", "Form1", {220, 343, 97, 40}, "Panel5");
        Row(5, "Panel6", "TPanel", "Form1", {109, 258, 98, 41}, "Panel6");
        Row(6, "Panel7", "TPanel", "Form1", {18, 180, 98, 41}, "Panel7");
        Row(7, "Panel8", "TPanel", "Form1", {109, 102, 98, 41}, "Panel8");
        Row(8, "Button1", "TButton", "Form1", {437, 365, 72, 33}, "Start");
        Row(9, "GroupBox1", "TGroupBox", "Form1", {202, 169, 150, 59}, "");
        // The label sizes itself to its caption, keeping its corner.
        Row(10, "Label1", "TLabel", "GroupBox1", {30, 26, -1, -1}, "ein Blatt f\xE4llt ab");
    }

    void theComponentsInTheirOrder()
    {
        QFETCH(int, Index);
        QFETCH(QString, Name);
        QFETCH(QString, Kind);
        QFETCH(QString, Parent);
        QFETCH(QRect, Geometry);
        QFETCH(QByteArray, Caption);

        // Comes before the indexing below: a failed QCOMPARE returns from the test, so a shorter
        // list is never read past its end.
        QCOMPARE(Form->ComponentCount(), 11);
        TComponent* Component = Form->Components()[static_cast<std::size_t>(Index)];
        // Ownership is separate from the widget parent: the form owns Label1 too, although the
        // label's parent widget is GroupBox1.
        QCOMPARE(Component->Owner(), Form.get());
        // A cross cast from the component side of the object to its widget side; it yields null if
        // the component is no widget.
        auto* Widget = dynamic_cast<QWidget*>(Component);
        QVERIFY(Widget);
        QCOMPARE(Widget->objectName(), Name);
        // A Kind other than the first three is taken to be TLabel, so a new kind of component in
        // the table needs a branch of its own here. The class name compared afterwards demands the
        // exact class, where the casts would also accept a derived one.
        const bool KindMatches = Kind == "TPanel"      ? dynamic_cast<TPanel*>(Component) != nullptr
                                 : Kind == "TButton"   ? dynamic_cast<TButton*>(Component) != nullptr
                                 : Kind == "TGroupBox" ? dynamic_cast<TGroupBox*>(Component) != nullptr
                                                       : dynamic_cast<TLabel*>(Component) != nullptr;
        QVERIFY2(KindMatches, qPrintable(Kind));
        QCOMPARE(QString(Widget->metaObject()->className()), Kind);
        QCOMPARE(Widget->parentWidget()->objectName(), Parent);
        QCOMPARE(Widget->pos(), Geometry.topLeft());
        // A width of -1 in the table marks a control that sizes itself; its size is then compared
        // with its own size hint.
        if (Geometry.width() > 0)
            QCOMPARE(Widget->size(), Geometry.size());
        else
            QCOMPARE(Widget->size(), Widget->sizeHint());
        // Compared byte for byte: the label's umlaut is the single byte E4 in the caption, not a
        // UTF-8 sequence.
        QCOMPARE(dynamic_cast<TControl*>(Component)->Caption(), Caption.toStdString());
        QVERIFY(Widget->isVisible());
    }

    // A place and the rhyme's label are both Qt labels: a lookup by the
    // layer's class tells them apart.
    void aLookupByClassFindsThatClassOnly()
    {
        QVERIFY(Find<TLabel>(*Form, "Label1"));
        QVERIFY(!Find<TPanel>(*Form, "Label1"));
        QVERIFY(Find<TPanel>(*Form, "Panel1"));
        QVERIFY(!Find<TLabel>(*Form, "Panel1"));
    }

    // The table is built before init has made the window, so its rows hold functions that read a
    // value later, not the values themselves.
    void theWindow_data()
    {
        QTest::addColumn<Reading>("Read");
        QTest::addColumn<QVariant>("Expected");

        // Row takes the expected value before the reading, to keep the lambda last in each call,
        // but streams them in the order of the columns.
        const auto Row = [](const char* What, const QVariant& Expected, Reading Read) {
            QTest::newRow(What) << Read << Expected;
        };
        // The rows that use this helper capture it by value, because it is a local of this
        // function and is gone by the time they run.
        const auto Accessible = [](TForm1& Window) { return QAccessible::queryAccessibleInterface(&Window); };
        Row("title", QString("kolvan 12 ; Tormelsang"), [](TForm1& Window) { return QVariant(Window.windowTitle()); });
        Row("place", QPoint(307, 110), [](TForm1& Window) { return QVariant(Window.pos()); });
        Row("outer size", QSize(579, 453), [](TForm1& Window) { return QVariant(Window.frameGeometry().size()); });
        Row("font", QString("MS Sans Serif"), [](TForm1& Window) { return QVariant(Window.font().family()); });
        // The design's character heights, in pixels, not rounded from points.
        Row("character height", 11, [](TForm1& Window) { return QVariant(Window.font().pixelSize()); });
        Row("a place's character height", 11,
            [](TForm1& Window) { return QVariant(Find<TPanel>(Window, "Panel1")->font().pixelSize()); });
        Row("the rhyme's character height", 13,
            [](TForm1& Window) { return QVariant(Find<TLabel>(Window, "Label1")->font().pixelSize()); });
        Row("role for assistive technology", int(QAccessible::Window),
            [=](TForm1& Window) { return QVariant(int(Accessible(Window)->role())); });
        Row("name for assistive technology", QString("kolvan 12 ; Tormelsang"),
            [=](TForm1& Window) { return QVariant(Accessible(Window)->text(QAccessible::Name)); });
        Row("the rhyme fills no background of its own", false,
            [](TForm1& Window) { return QVariant(Find<TLabel>(Window, "Label1")->autoFillBackground()); });
        // Both sides are turned into hexadecimal text, so a mismatch is reported in that form.
        Row("the rhyme box's colour", QString::number(clSilver, 16), [](TForm1& Window) {
            return QVariant(QString::number(Find<TGroupBox>(Window, "GroupBox1")->Color(), 16));
        });
    }

    void theWindow()
    {
        QFETCH(Reading, Read);
        QFETCH(QVariant, Expected);
        // Form is the window init made for this row, already exposed, so position and frame can be
        // read.
        const QVariant Actual = Read(*Form);
        QVERIFY2(Actual == Expected,
                 qPrintable(Described(Actual) + ", where " + Described(Expected) + " was expected"));
    }

    // Tab order follows the components; only the button takes focus.
    void theTabOrderFollowsTheComponents_data()
    {
        QTest::addColumn<QString>("From");
        QTest::addColumn<QString>("To");
        const char* const Order[] = {"Panel1", "Panel2", "Panel3", "Panel4",  "Panel5",
                                     "Panel6", "Panel7", "Panel8", "Button1", "GroupBox1"};
        // Ten names give nine neighbouring pairs, from "Panel1 to Panel2" up to "Button1 to
        // GroupBox1"; what follows GroupBox1 is not checked.
        for (std::size_t I = 0; I + 1 < std::size(Order); ++I)
            QTest::addRow("%s to %s", Order[I], Order[I + 1]) << QString(Order[I]) << QString(Order[I + 1]);
    }

    void theTabOrderFollowsTheComponents()
    {
        QFETCH(QString, From);
        QFETCH(QString, To);
        // Qt's focus chain also links widgets that accept no focus, which is why the panels can be
        // checked in it.
        QCOMPARE(Find<QWidget>(*Form, qPrintable(From))->nextInFocusChain()->objectName(), To);
    }

    void thePanelsAtRest()
    {
        // Relies on the places being components 0 to 7, as the component table has them; the cast
        // below is not checked for null.
        for (TComponent* Component : Form->Components().first(8)) {
            auto* Panel = dynamic_cast<TPanel*>(Component);
            QCOMPARE(Panel->alignment(), Qt::AlignCenter);
            QCOMPARE(Panel->Color(), clBtnFace);
        }
    }

    void whatTheWindowShows()
    {
        const QImage Shot = Form->grab().toImage();
        auto* Panel1 = Find<TPanel>(*Form, "Panel1");
        const QColor Face = AtRest(*Panel1);
        QCOMPARE(PixelAt(Shot, Clear(*Panel1)), Face);
        // The point (4, 4) belongs to the bare form: no component starts left of x = 18 or above y
        // = 24.
        QCOMPARE(PixelAt(Shot, {4, 4}), AtRest(*Form));
        // The raised bevel: light above and left, shadow below and right.
        const QRect Edge = Panel1->geometry();
        // QRect's edges lie inside the rectangle, so these samples hit the bevel itself. Panel1
        // starts at x = 220 and is 97 wide, so right() is 316, its last column. The last check,
        // one pixel in from the corner on both axes, holds the bevel to a thickness of one pixel.
        QCOMPARE_GT(PixelAt(Shot, {Edge.left(), Edge.center().y()}).lightness(), Face.lightness());
        QCOMPARE_GT(PixelAt(Shot, {Edge.center().x(), Edge.top()}).lightness(), Face.lightness());
        QCOMPARE_LT(PixelAt(Shot, {Edge.right(), Edge.center().y()}).lightness(), Face.lightness());
        QCOMPARE_LT(PixelAt(Shot, {Edge.center().x(), Edge.bottom()}).lightness(), Face.lightness());
        QCOMPARE(PixelAt(Shot, {Edge.left() + 1, Edge.top() + 1}), Face);
    }

    // Silver through and through, but for the frame's line and the rhyme.
    void theRhymeBoxIsSilver()
    {
        auto* Box = Find<TGroupBox>(*Form, "GroupBox1");
        const QRect Rhyme = Find<TLabel>(*Form, "Label1")->geometry();
        // A grab of the box alone has its origin at the box's corner, which is also the origin of
        // the label's geometry, so Rhyme needs no translation here.
        const QImage Shot = Box->grab().toImage();
        int Other = 0;
        for (int y = 0; y < Box->height(); ++y)
            for (int x = 0; x < Box->width(); ++x) {
                // In a box of 150 by 59 this skips columns 0, 1 and 149 and row 58. The 147
                // columns left can hold one complete line of another colour within the limit of
                // 150 below, but not two.
                const bool Frame = x <= 1 || x >= Box->width() - 1 || y == Box->height() - 1;
                if (Frame || Rhyme.contains(x, y))
                    continue;
                Other += PixelAt(Shot, {x, y}) == QColor(192, 192, 192) ? 0 : 1;
            }
        // The frame's top line, the one row of it inside these bounds.
        QCOMPARE_LE(Other, Box->width());
        // The row just above the bottom line must be silver all along, which the count alone would
        // not guarantee.
        for (int x = 2; x < Box->width() - 2; ++x)
            QVERIFY2(PixelAt(Shot, {x, Box->height() - 2}) == QColor(192, 192, 192), qPrintable(QString::number(x)));
    }

    // Text on the box's and the light's own colours reads on any desktop.
    void textReadsOnADarkDesktop()
    {
        // Read before the dark palette is set, for the comparison after the block; the end of the
        // block destroys Dark and so restores this palette.
        const QPalette Desktop = QApplication::palette();
        auto* Box = Find<TGroupBox>(*Form, "GroupBox1");
        auto* Panel1 = Find<TPanel>(*Form, "Panel1");
        {
            const DesktopPalette Dark(DarkDesktop());
            const QColor Silver(192, 192, 192);
            // The label's geometry is relative to the box, but the grab is of the whole form,
            // hence the shift by the box's position.
            const QRect Rhyme = Find<TLabel>(*Form, "Label1")->geometry().translated(Box->pos());
            const QImage Shot = Form->grab().toImage();
            QCOMPARE(PixelAt(Shot, {4, 4}), DarkDesktop().color(QPalette::Window));
            QCOMPARE_GE(Contrast(TextIn(Shot, Rhyme, Silver), Silver), 4.5);

            // Must exist before the click, since the probe is scheduled on it. The click plays the
            // whole game before it returns, so FirstBeat is filled by the time it is read below,
            // and the references the probe captures are still valid when it runs.
            SimulatedClock Clock(0);
            QImage FirstBeat;
            Clock.At(100, [&] { FirstBeat = Form->grab().toImage(); });
            Find<TButton>(*Form, "Button1")->click();
            const QColor Lime = ToQColor(clLime);
            // Three pixels off every side leave out the bevel, whose shadow could otherwise stand
            // out more than the caption and be taken for its text.
            const QRect Name = Panel1->geometry().adjusted(3, 3, -3, -3);
            QCOMPARE_GE(Contrast(TextIn(FirstBeat, Name, Lime), Lime), 4.5);
        }
        // Back on a light desktop, the text is the desktop's own again.
        QCOMPARE(Box->palette().color(QPalette::WindowText), Desktop.color(QPalette::WindowText));
        QCOMPARE(PixelAt(Form->grab().toImage(), Clear(*Panel1)), AtRest(*Panel1));
    }

    void aLitPlaceOnALightDesktopKeepsItsText()
    {
        // Dark blue text, which reads on lime as black does.
        QPalette Blue = QApplication::palette();
        // This blue has a contrast of about 11.7 against lime, well above 4.5, so the lit place
        // has no reason to replace it.
        Blue.setColor(QPalette::WindowText, QColor(0, 0, 128));
        const DesktopPalette Desktop(Blue);
        SimulatedClock Clock(0);
        // Invalid until the probe sets it, so the comparison at the end also fails if the probe
        // never runs.
        QColor Text;
        Clock.At(100, [&] { Text = Find<TPanel>(*Form, "Panel1")->palette().color(QPalette::WindowText); });
        Find<TButton>(*Form, "Button1")->click();
        QCOMPARE(Text, QApplication::palette().color(QPalette::WindowText));
    }

    void whatAGameShows()
    {
        SimulatedClock Clock(0);
        QImage FirstBeat;
        QImage AfterFirstRound;
        Clock.At(100, [&] { FirstBeat = Form->grab().toImage(); });
        // By this time the first round is over: Panel5 has gone and Panel1 is back at rest.
        Clock.At(4 * Beat + 400, [&] { AfterFirstRound = Form->grab().toImage(); });
        Find<TButton>(*Form, "Button1")->click();

        QCOMPARE(PixelAt(FirstBeat, Clear(*Find<TPanel>(*Form, "Panel1"))), ToQColor(clLime));
        QCOMPARE(PixelAt(FirstBeat, Clear(*Find<TPanel>(*Form, "Panel2"))), AtRest(*Find<TPanel>(*Form, "Panel2")));
        const QRect Gone = Find<TPanel>(*Form, "Panel5")->geometry();
        // The two corners lie on the bevel and the centre on the caption's place, so a leftover of
        // either would show.
        for (QPoint Point : {Gone.topLeft(), Gone.center(), Gone.bottomRight()})
            QCOMPARE(PixelAt(AfterFirstRound, Point), Form->palette().color(QPalette::Window));
        QCOMPARE(PixelAt(AfterFirstRound, Clear(*Find<TPanel>(*Form, "Panel1"))),
                 AtRest(*Find<TPanel>(*Form, "Panel1")));
    }

    void aPlaceAtRestLooksAsBeforeTheGame()
    {
        // A desktop whose windows and buttons differ in colour.
        QPalette Distinct = QApplication::palette();
        // If buttons and windows shared a colour, a place that came back from its light in the
        // wrong one of the two would go unnoticed.
        Distinct.setColor(QPalette::Button, QColor(200, 180, 160));
        const DesktopPalette Desktop(Distinct);
        auto* Panel1 = Find<TPanel>(*Form, "Panel1");
        const QColor Before = PixelAt(Form->grab().toImage(), Clear(*Panel1));

        SimulatedClock Clock(0);
        // Within this test the name hides the AtRest function above, so the colour before the game
        // comes from a pixel as well.
        QColor AtRest;
        Clock.At(Beat + 100, [&] { AtRest = PixelAt(Form->grab().toImage(), Clear(*Panel1)); });
        Find<TButton>(*Form, "Button1")->click();
        QCOMPARE(AtRest, Before);
    }

    void theKeysOfTheFocusedStart_data()
    {
        QTest::addColumn<int>("Key");
        QTest::addColumn<int>("Modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    // Start has the focus from the start, keeps it, and a key starts a game.
    void theKeysOfTheFocusedStart()
    {
        QFETCH(int, Key);
        QFETCH(int, Modifiers);
        // Without an active window the application has no focus widget, and the checks on Start's
        // focus would fail whatever the form does.
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        auto* Start = Find<TButton>(*Form, "Button1");
        QCOMPARE(QApplication::focusWidget(), Start);
        QTest::keyClick(Form.get(), Qt::Key_Tab);
        QTest::keyClick(Form.get(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), Start);

        SimulatedClock Clock(0);
        // The key starts the game and returns after it, so the simulated clock must by then have
        // advanced by at least a game's length.
        QTest::keyClick(Start, Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
        QCOMPARE_GE(Clock.Now(), GameLength);
        QCOMPARE(Find<TPanel>(*Form, "Panel1")->Caption(), "Ovra");
        QCOMPARE(QApplication::focusWidget(), Start);
    }

    // The same three keys must behave alike when held, so the table is shared.
    void aHeldKeyClicksOnce_data() { theKeysOfTheFocusedStart_data(); }

    // A held key's repeats come as presses, flagged as repeats or, from an X
    // server, not: only a press after a release clicks again, and it nests a
    // game in the one playing.
    void aHeldKeyClicksOnce()
    {
        QFETCH(int, Key);
        QFETCH(int, Modifiers);
        auto* Start = Find<TButton>(*Form, "Button1");
        // The events are built by hand because the repeat flag has to be set or left out at will.
        // sendEvent delivers them at once, within the clock's callback and so during the game that
        // is playing.
        const auto Send = [&](QEvent::Type Type, bool Repeat) {
            QKeyEvent Event(Type, Key, Qt::KeyboardModifiers(Modifiers), QString(), Repeat);
            QApplication::sendEvent(Start, &Event);
        };
        SimulatedClock Clock(0);
        Clock.At(100, [&] { Send(QEvent::KeyPress, false); });
        Clock.At(760, [&] { Send(QEvent::KeyPress, false); });
        Clock.At(800, [&] { Send(QEvent::KeyPress, true); });
        Clock.At(1000, [&] { Send(QEvent::KeyRelease, false); });
        Clock.At(1500, [&] { Send(QEvent::KeyPress, false); });
        Clock.At(1600, [&] { Send(QEvent::KeyRelease, false); });
        // Created before the first click so that it counts that one too. The three are the direct
        // click() and one for each press and release pair, 100 to 1000 and 1500 to 1600; the
        // presses at 760 and 800, with no release before them, add nothing.
        QSignalSpy Clicked(Start, &QPushButton::clicked);
        Start->click();
        QCOMPARE(Clicked.count(), 3);
    }

    void assistiveTechnologyReadsTheCaptions_data()
    {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Spoken");
        QTest::newRow("panel") << "Panel3"
                               << "Panel3";
        // Assistive technology receives Unicode text, so the umlaut is expected as a character
        // here, not as the single byte the caption stores.
        QTest::newRow("label") << "Label1" << QString::fromUtf8("ein Blatt fällt ab");
        QTest::newRow("button") << "Button1"
                                << "Start";
    }

    void assistiveTechnologyReadsTheCaptions()
    {
        QFETCH(QString, Name);
        QFETCH(QString, Spoken);
        QWidget* Widget = Find<QWidget>(*Form, qPrintable(Name));
        QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Widget);
        QVERIFY(Accessible);
        QCOMPARE(Accessible->text(QAccessible::Name), Spoken);

        // The interface was obtained before the change and is asked again after it, so it has to
        // read the current caption, not one kept from the first query. The cast to a reference
        // throws if the widget is no TControl.
        dynamic_cast<TControl&>(*Widget).SetCaption("Rivu");
        QCOMPARE(Accessible->text(QAccessible::Name), QString("Rivu"));
    }
};

FORMKIT_TEST_MAIN(WindowTest)
#include "tst_window.moc"

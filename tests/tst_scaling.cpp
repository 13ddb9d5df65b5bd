#include "TLabel.h"
#include "TPanel.h"
#include "TestMain.h"
#include "kolvan12_Tormelsang.h"
#include "platform/ScreenScale.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

namespace {

constexpr int Dark = 96;

// The rows from the first to the last that hold a dark (text) pixel.
std::pair<int, int> InkRows(const QImage& Image)
{
    int Top = Image.height();
    int Bottom = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if (Image.pixelColor(x, y).lightness() < Dark) {
                Top = std::min(Top, y);
                Bottom = std::max(Bottom, y);
            }
    return {Top, Bottom};
}

// Dark pixels whose neighbour in their device pixel pair is light: an
// enlarged 1x picture would show every dark pixel in pairs.
int LoneDarkPixels(const QImage& Image, int Top, int Bottom)
{
    int Lone = 0;
    for (int y = Top; y <= Bottom; ++y)
        for (int x = 1; x + 1 < Image.width(); ++x)
            if (Image.pixelColor(x, y).lightness() < Dark &&
                (x % 2 == 0 ? Image.pixelColor(x + 1, y) : Image.pixelColor(x - 1, y)).lightness() >= Dark)
                ++Lone;
    return Lone;
}

// The first pixel from From, stepping by Step, that is not Face: where the
// bevel's line is, if it is drawn.
QColor EdgeFrom(const QImage& Image, QPoint From, QPoint Step, const QColor& Face, int Steps)
{
    for (QPoint At = From; Steps-- > 0; At += Step)
        if (Image.valid(At) && Image.pixelColor(At) != Face)
            return Image.pixelColor(At);
    return Face;
}

} // namespace

// Runs on a screen large enough for the window at every scale it is drawn at.
class ScalingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;
    QImage Shot;
    double FScale = 0;

    // The window drawn at Scale, made afresh where the scale changes.
    void DrawnAt(double Wanted)
    {
        if (Form && FScale == Wanted)
            return;
        Form.reset();
        SetWindowScale(Wanted, *QGuiApplication::primaryScreen());
        FScale = Wanted;
        Form = std::make_unique<TForm1>(Application);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        Shot = Form->grab().toImage();
    }

private slots:
    void cleanupTestCase() { Form.reset(); }

    void bevelsWholeAtEveryScale_data()
    {
        QTest::addColumn<double>("Scale");
        for (double Row = 1; Row <= 3; Row += 0.25)
            QTest::newRow(QByteArray::number(Row).constData()) << Row;
    }

    // From the middle of each place out to each side, the face ends in the
    // bevel's line: light at the top and left, dark at the bottom and right.
    void bevelsWholeAtEveryScale()
    {
        QFETCH(double, Scale);
        DrawnAt(Scale);
        QCOMPARE(Form->devicePixelRatio(), Scale);
        for (int N = 1; N <= 8; ++N) {
            const auto* Panel = Form->findChild<QWidget*>(QStringLiteral("Panel%1").arg(N));
            const QColor Face = Panel->palette().color(Panel->backgroundRole());
            const QRectF Drawn(QPointF(Panel->pos()) * Scale, QSizeF(Panel->size()) * Scale);
            const QPoint Middle = Drawn.center().toPoint();
            const int Reach = qCeil(Drawn.width() / 2) + 2;
            const struct {
                const char* Side;
                QPoint Step;
                bool Light;
            } Sides[] = {
                {"left", {-1, 0}, true}, {"top", {0, -1}, true}, {"right", {1, 0}, false}, {"bottom", {0, 1}, false}};
            for (const auto& Side : Sides) {
                // Clear of the centred caption: a fifth down from the top,
                // an eighth in from the left.
                const QPoint From = Side.Step.x() ? QPoint(Middle.x(), qRound(Drawn.top() + Drawn.height() / 5))
                                                  : QPoint(qRound(Drawn.left() + Drawn.width() / 8), Middle.y());
                const QColor Edge = EdgeFrom(Shot, From, Side.Step, Face, Reach);
                const bool Shows =
                    Side.Light ? Edge.lightness() > Face.lightness() : Edge.lightness() < Face.lightness();
                QVERIFY2(Shows, qPrintable(QStringLiteral("Panel%1 at %2: %3 edge %4, face %5")
                                               .arg(N)
                                               .arg(Scale)
                                               .arg(Side.Side, Edge.name(), Face.name())));
            }
        }
    }

    void theWholeWindowScales()
    {
        DrawnAt(2);
        QCOMPARE(Form->devicePixelRatio(), 2.0);
        QCOMPARE(Form->frameGeometry().size(), QSize(579, 453));
        QCOMPARE(Shot.size(), 2 * Form->size());
    }

    // The panel's bevel lands at twice its designed place, one device pixel
    // inside is already the panel's face: drawn at the screen's resolution,
    // not enlarged.
    void bevelsAtDeviceResolution()
    {
        DrawnAt(2);
        auto* Panel1 = Form->findChild<TPanel*>("Panel1");
        const QColor Face = Panel1->palette().color(Panel1->backgroundRole());
        const QPoint Corner = 2 * Panel1->pos();
        QCOMPARE_GT(Shot.pixelColor(Corner + QPoint(0, 10)).lightness(), Face.lightness());
        QCOMPARE(Shot.pixelColor(Corner + QPoint(2, 10)), Face);
    }

    // Text is drawn at twice the font's pixel size, with half-tone edges at
    // device resolution.
    void textAtDeviceResolution()
    {
        DrawnAt(2);
        auto* Label = Form->findChild<TLabel*>("Label1");
        const QRect Drawn = Label->geometry().translated(Label->parentWidget()->pos());
        const QImage Rhyme = Shot.copy(QRect(2 * Drawn.topLeft(), 2 * Drawn.size()));
        const auto [Top, Bottom] = InkRows(Rhyme);
        // "ein Blatt fällt ab" reaches from the top of "B" and "l" to the
        // baseline: about three quarters of a 13 pixel font, twice over.
        QCOMPARE_GE(Bottom - Top, 2 * 8);
        QCOMPARE_GT(LoneDarkPixels(Rhyme, Top, Bottom), 0);
    }
};

FORMKIT_TEST_MAIN(ScalingTest)
#include "tst_scaling.moc"

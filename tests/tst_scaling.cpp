#include "TLabel.h"
#include "TPanel.h"
#include "TestMain.h"
#include "kolvan12_Tormelsang.h"

#include <QImage>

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

} // namespace

// Runs with the toolkit's scale factor at 2 (set by the test's environment).
class ScalingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;
    QImage Shot;

private slots:
    void initTestCase()
    {
        Form = std::make_unique<TForm1>(Application);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        Shot = Form->grab().toImage();
    }

    void cleanupTestCase() { Form.reset(); }

    void theWholeWindowScales()
    {
        QCOMPARE(Form->devicePixelRatio(), 2.0);
        QCOMPARE(Form->frameGeometry().size(), QSize(579, 453));
        QCOMPARE(Shot.size(), 2 * Form->size());
    }

    // The panel's bevel lands at twice its designed place, one device pixel
    // inside is already the panel's face: drawn at the screen's resolution,
    // not enlarged.
    void bevelsAtDeviceResolution()
    {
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

#include "TLabel.h"
#include "TPanel.h"
#include "TestMain.h"
#include "kolvan12_Tormelsang.h"

#include <QImage>

// Runs with the toolkit's scale factor at 2 (set by the test's environment).
class ScalingTest : public QObject {
    Q_OBJECT

private slots:
    void theWholeWindowScales()
    {
        TForm1 Form(Application);
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        QCOMPARE(Form.devicePixelRatio(), 2.0);

        const QImage Shot = Form.grab().toImage();
        QCOMPARE(Form.frameGeometry().size(), QSize(579, 453));
        QCOMPARE(Shot.size(), 2 * Form.size());

        // The panel's bevel lands at twice its designed place, one device
        // pixel inside is already the panel's face: drawn at the screen's
        // resolution, not enlarged.
        auto* Panel1 = Form.findChild<TPanel*>("Panel1");
        const QColor Face = Panel1->palette().color(Panel1->backgroundRole());
        const QPoint Corner = 2 * Panel1->pos();
        QCOMPARE_GT(Shot.pixelColor(Corner + QPoint(0, 10)).lightness(), Face.lightness());
        QCOMPARE(Shot.pixelColor(Corner + QPoint(2, 10)), Face);

        // Text is drawn at twice the font's pixel size.
        auto* Label = Form.findChild<TLabel*>("Label1");
        const QRect Drawn = Label->geometry().translated(Label->parentWidget()->pos());
        const QImage Rhyme = Shot.copy(QRect(2 * Drawn.topLeft(), 2 * Drawn.size()));
        int Top = Rhyme.height();
        int Bottom = 0;
        for (int y = 0; y < Rhyme.height(); ++y)
            for (int x = 0; x < Rhyme.width(); ++x)
                if (Rhyme.pixelColor(x, y).lightness() < 96) {
                    Top = std::min(Top, y);
                    Bottom = std::max(Bottom, y);
                }
        // "ein Blatt fällt ab" reaches from the top of "B" and "l" to the
        // baseline: about three quarters of a 13 pixel font, twice over.
        QCOMPARE_GE(Bottom - Top, 2 * 8);
        // Half-tone edges at device resolution: an enlarged 1x picture would
        // show every dark pixel in pairs.
        int Lone = 0;
        for (int y = Top; y <= Bottom; ++y)
            for (int x = 1; x + 1 < Rhyme.width(); ++x)
                if (Rhyme.pixelColor(x, y).lightness() < 96 &&
                    (x % 2 == 0 ? Rhyme.pixelColor(x + 1, y) : Rhyme.pixelColor(x - 1, y)).lightness() >= 96)
                    ++Lone;
        QCOMPARE_GT(Lone, 0);
    }
};

FORMKIT_TEST_MAIN(ScalingTest)
#include "tst_scaling.moc"

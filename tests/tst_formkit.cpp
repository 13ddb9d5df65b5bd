/*
 * Checks the controls' text conversion, colours, ownership, loading and click handling against
 * fixed expected values. QTest runs the private slots in turn, and each one that needs a window
 * builds its own SmallForm on the stack, so no slot depends on what another left behind. The
 * application object has to exist first, since the forms are owned by it and two colours are read
 * from its palette.
 */
#include "AnsiText.h"
#include "HandlerNesting.h"
#include "TButton.h"
#include "TForm.h"
#include "TGroupBox.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TestMain.h"

#include <QPalette>

namespace {

// A window assembled by hand the way a description assembles one.
struct SmallForm : TForm {
    TPanel* Panel;
    TGroupBox* Box;
    TLabel* Inner;
    TButton* Button;

    explicit SmallForm(TComponent* AOwner) : TForm(AOwner)
    {
        // Creation order matters: the component list is compared with it. Inner is given Box
        // rather than the form, so it sits inside Box and is destroyed with it.
        Panel = new TPanel(this);
        Box = new TGroupBox(this);
        Inner = new TLabel(Box);
        Button = new TButton(this);
        Button->setObjectName("Button");
    }
};

} // namespace

class FormkitTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before codePage1252 and runs that slot once per row; the column names must
    // match its QFETCH names.
    void codePage1252_data()
    {
        QTest::addColumn<QByteArray>("Ansi");
        QTest::addColumn<QString>("Unicode");

        QTest::newRow("ASCII") << QByteArray("Start") << QString("Start");
        QTest::newRow("Latin-1 range") << QByteArray("f\xE4llt \xFF") << QString::fromUtf8("fällt ÿ");
        QTest::newRow("where 1252 differs from Latin-1") << QByteArray("\x80\x8A\x9F") << QString::fromUtf8("€ŠŸ");
        // Code page 1252 assigns no character to these two bytes, so each is expected as the code
        // point of the same number, which lets it convert back.
        QTest::newRow("bytes 1252 leaves undefined") << QByteArray("\x81\x9D") << QString(QChar(0x81)) + QChar(0x9D);
    }

    void codePage1252()
    {
        QFETCH(QByteArray, Ansi);
        QFETCH(QString, Unicode);
        const AnsiString Text = Ansi.toStdString();
        QCOMPARE(ToQString(Text), Unicode);
        QCOMPARE(ToAnsiString(Unicode), Text);
    }

    void everyByteSurvivesTheRoundTrip()
    {
        AnsiString All;
        // Covers 1 to 255, leaving out the zero byte. The counter is an int because an eight-bit
        // one could never reach 256 and end the loop.
        for (int Byte = 1; Byte < 256; ++Byte)
            All += static_cast<char>(Byte);
        QCOMPARE(ToAnsiString(ToQString(All)), All);
    }

    void unmappableCharactersBecomeOneQuestionMarkEach()
    {
        // The emoji takes two UTF-16 units in a QString, so the six units here must give five
        // bytes: replacing unit by unit would yield two question marks for it.
        QCOMPARE(ToAnsiString(QString::fromUtf8("a→b😀c")), AnsiString("a?b?c"));
    }

    void colours()
    {
        QCOMPARE(ToQColor(clLime), QColor(0, 255, 0));
        QCOMPARE(ToQColor(clSilver), QColor(192, 192, 192));
        QCOMPARE(ToQColor(clBtnFace), QApplication::palette().color(QPalette::Button));
        QCOMPARE(ToQColor(clWindowText), QApplication::palette().color(QPalette::WindowText));
        QCOMPARE(ToTColor(QColor(0, 255, 0)), clLime);
    }

    void componentsInCreationOrderOwnedByTheWindow()
    {
        SmallForm Form(Application);
        const std::vector<TComponent*> Expected = {Form.Panel, Form.Box, Form.Inner, Form.Button};
        QCOMPARE(std::vector<TComponent*>(Form.Components().begin(), Form.Components().end()), Expected);
        for (TComponent* Owned : Form.Components())
            QCOMPARE(Owned->Owner(), &Form);
        QCOMPARE(Form.Inner->parentWidget(), Form.Box);

        // Inner goes with Box, so four components become two and Button moves from index 3 to 1.
        delete Form.Box;
        QCOMPARE(Form.ComponentCount(), 2);
        QCOMPARE(Form.Components()[1], Form.Button);
    }

    void aColourSetAndSetBack()
    {
        SmallForm Form(Application);
        QCOMPARE(Form.Panel->Color(), clBtnFace);
        Form.Panel->SetColor(clLime);
        QCOMPARE(Form.Panel->Color(), clLime);
        QCOMPARE(Form.Panel->palette().color(Form.Panel->backgroundRole()), QColor(0, 255, 0));
        Form.Panel->SetColor(clBtnFace);
        QCOMPARE(Form.Panel->Color(), clBtnFace);
    }

    void aColourTheDescriptionGivesIsTheControlsColour()
    {
        SmallForm Form(Application);
        QPalette Silver = Form.Box->palette();
        Silver.setColor(QPalette::Window, QColor(192, 192, 192));
        // Sets the palette directly instead of calling SetColor, so Color() can only be right if
        // it takes the palette into account.
        Form.Box->setPalette(Silver);
        Form.Box->setAutoFillBackground(true);
        Form.Loaded({});
        QCOMPARE(Form.Box->Color(), clSilver);
    }

    void visibleIsTheControlsOwnSettingWhileItsWindowIsHidden()
    {
        // The form is never shown, so Qt's own isVisible() would be false for the panel from the
        // start.
        SmallForm Form(Application);
        QVERIFY(Form.Panel->Visible());
        Form.Panel->SetVisible(false);
        QVERIFY(!Form.Panel->Visible());
    }

    void captionsShowInCodePage1252()
    {
        SmallForm Form(Application);
        Form.Inner->SetCaption("f\xE4llt");
        QCOMPARE(Form.Inner->text(), QString::fromUtf8("fällt"));
        QCOMPARE(Form.Inner->size(), Form.Inner->sizeHint());
        Form.Box->SetCaption("Box");
        QCOMPARE(Form.Box->title(), QString("Box"));
    }

    void captionsAreTextNeverMarkup()
    {
        SmallForm Form(Application);
        Form.Panel->SetCaption("<b>x</b>");
        QCOMPARE(Form.Panel->textFormat(), Qt::PlainText);
    }

    void theDescriptionBindsClicksByName()
    {
        SmallForm Form(Application);
        // The property holds only a handler's name; Loaded looks it up in the map it is given, and
        // a name without an entry throws.
        Form.Button->setProperty("OnClick", "Clicked");
        TObject* Sender = nullptr;
        Form.Loaded({{"Clicked", [&](TObject* S) { Sender = S; }}});
        Form.Button->click();
        QCOMPARE(Sender, static_cast<TObject*>(Form.Button));

        Form.Button->setProperty("OnClick", "Missing");
        QVERIFY_THROWS_EXCEPTION(std::logic_error, Form.Loaded({}));
    }

    void aFailingHandlerLeavesTheWindowUsable()
    {
        SmallForm Form(Application);
        int Clicks = 0;
        Form.Button->OnClick = [&](TObject*) {
            if (++Clicks == 1)
                throw std::runtime_error("out of nodes");
        };
        // Must come before the click, and the test fails if the message never arrives.
        QTest::ignoreMessage(QtCriticalMsg, "out of nodes");
        Form.Button->click();
        QVERIFY(!HandlerNesting::Running());
        Form.Button->click();
        QCOMPARE(Clicks, 2);

        // An int carries no what() text, so a fixed message is expected instead.
        Form.Button->OnClick = [](TObject*) { throw 42; };
        QTest::ignoreMessage(QtCriticalMsg, "an event handler failed");
        Form.Button->click();
        QVERIFY(!HandlerNesting::Running());
    }

    void aCloseWaitsForTheRunningHandlers()
    {
        SmallForm Form(Application);
        Form.show();
        bool OpenAfterClose = false;
        int Depth = 0;
        Form.Button->OnClick = [&](TObject*) {
            if (++Depth == 1)
                Form.Button->click();
            else
                Form.close();
            // Runs twice, the inner handler first. The value that stays is the outer one's, read
            // after the nested handler has returned, so the close must wait for the outermost
            // handler, not just the one that asked for it.
            OpenAfterClose = Form.isVisible();
        };
        Form.Button->click();
        QVERIFY(OpenAfterClose);
        QVERIFY(!Form.isVisible());
    }
};

FORMKIT_TEST_MAIN(FormkitTest)
#include "tst_formkit.moc"

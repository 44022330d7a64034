// The 2 m/70 cm vertical without radials (Form152b): the three versions'
// fixed texts, V+U chosen at every opening, and the construction picture
// that the menu-bar command asks the system to open.
#include "pages/vhf_verticals/Form152b.h"
#include "platform/system.h"
#include "tests/pages/vhf_verticals/simple_vertical_cases.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace simple_vertical_cases;

namespace {

// Every test starts and ends with no page loaded.
class Form152bTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// The long note belongs to V+U (Option3) and the short one to the other two versions.
const char *const kLongNote = "Φυλλο αλουμινιου κουζινας στερεωμενο εξωτερικα του πλαστικου σωληνα με ταινια ,που θα "
                              "απεχει το μεσον του απο το μεσο του ανω τμηματος του χαλκοσωληνα κατα :";
const char *const kShortNote = "To φυλλο αλουμινιου δεν χρειαζεται ";

// The six texts are matched in order to Label2, Label1, Label3, Label6, Label4, Label5. The note
// is checked against Label10.
void expectVersion(PageDriver &d, std::initializer_list<const char *> six, const char *note)
{
    const char *labels[] = {"Label2", "Label1", "Label3", "Label6", "Label4", "Label5"};
    int i = 0;
    for (const char *text : six) {
        EXPECT_EQ(d.caption(u(labels[i])).toStdString(), text) << labels[i];
        ++i;
    }
    EXPECT_EQ(d.caption("Label10").toStdString(), note);
}

TEST_F(Form152bTest, TheVersions)
{
    PageDriver d("Form152b");
    EXPECT_TRUE(d.value("Option3"));
    // Option3 is chosen at opening. Option1 keeps the lengths but replaces Label4 and Label5 with
    // "δεν χρειαζεται". Option2 also changes the first four lengths. Mouse and keyboard choices
    // both update the texts.
    expectVersion(d, {"96.5 cm", "40.64 cm", "2 cm", "12.7 cm", "29.3 cm", "7.5 cm"}, kLongNote);
    d.chooseWithMouse("Option1");
    expectVersion(d, {"96.5 cm", "40.64 cm", "2 cm", "12.7 cm", "δεν χρειαζεται", "δεν χρειαζεται"}, kShortNote);
    d.chooseWithKeyboard("Option2");
    expectVersion(d, {"30.0 cm", "13.0 cm", "0.8 cm", "7.24 cm", "δεν χρειαζεται", "δεν χρειαζεται"}, kShortNote);
    d.chooseWithMouse("Option3");
    expectVersion(d, {"96.5 cm", "40.64 cm", "2 cm", "12.7 cm", "29.3 cm", "7.5 cm"}, kLongNote);
    // Every opening returns to V+U.
    d.chooseWithMouse("Option2");
    // Option2 is left chosen before closing, so seeing Option3 after reopening shows the reset
    // happens at opening.
    d.close();
    d.open();
    EXPECT_TRUE(d.value("Option3"));
    expectVersion(d, {"96.5 cm", "40.64 cm", "2 cm", "12.7 cm", "29.3 cm", "7.5 cm"}, kLongNote);
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form152bTest, TheConstructionPictureOpensFromTheProgramFolder)
{
    PageDriver d("Form152b");
    d.chooseWithMouse("Option2");
    d.menu("mnuKataskeviItem");
    ASSERT_EQ(rftest::shellStub().opened.size(), 1);
    // The path joins the program folder and the file name with a backslash. Exactly one open
    // request is made per menu use.
    EXPECT_EQ(rftest::shellStub().opened[0], rf::programFolder() + u("\\Kataskevi152b.jpg"));
    EXPECT_EQ(d.form().findMenuItem("mnuKataskeviItem")->caption(), u("Κατασκευη με ταινια"));
    // A missing picture or viewer changes nothing and says nothing.
    rftest::shellStub().documentsOpen = false;
    d.menu("mnuKataskeviItem");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_TRUE(d.value("Option2"));
    // The picture ships beside the program as a JPEG.
    const QString shipped = QCoreApplication::applicationDirPath() + u("/") + u(Form152b::kConstructionPicture);
    ASSERT_TRUE(QFileInfo::exists(shipped));
    QImage picture(shipped, "JPEG");
    EXPECT_FALSE(picture.isNull());
}

// The construction picture's drawing: each caption's box as the renderer
// sets it (baseline at y, the drawing's font), and the box of every stroke
// and shape with half its stroke width around it.
struct ConstructionDrawing {
    QRectF canvas;
    std::vector<std::pair<QString, QRectF>> captions;
    std::vector<QRectF> strokes;
};

ConstructionDrawing readConstructionDrawing()
{
    ConstructionDrawing d;
    // Reads the SVG source from the source tree, the drawing from which the shipped picture is
    // checked.
    QFile file(u(RFBOOK_SOURCE_DIR "/resources/catalogue_pictures/") + u(Form152b::kConstructionPicture) + u(".svg"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString family;
    double fontSize = 0;
    // A stack of inherited stroke widths, starting from 1.0. Each g pushes its own width or the
    // inherited one, and each end of a g pops it.
    std::vector<double> strokeWidths{1.0};
    auto num = [&](const char *name, double fallback = 0) {
        const auto a = xml.attributes().value(QLatin1String(name));
        return a.isEmpty() ? fallback : a.toDouble();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        // The pop is done before the start-element check, since an end tag would otherwise be
        // skipped by the continue.
        if (xml.isEndElement() && xml.name() == QLatin1String("g"))
            strokeWidths.pop_back();
        if (!xml.isStartElement())
            continue;
        const auto tag = xml.name();
        // Each element's half stroke comes from its own stroke-width or, failing that, from the
        // innermost group's.
        const double halfStroke = num("stroke-width", strokeWidths.back()) / 2;
        if (tag == QLatin1String("svg")) {
            d.canvas = QRectF(0, 0, num("width"), num("height"));
            family = xml.attributes().value(QLatin1String("font-family")).toString();
            fontSize = num("font-size");
        } else if (tag == QLatin1String("g")) {
            strokeWidths.push_back(num("stroke-width", strokeWidths.back()));
        } else if (tag == QLatin1String("rect")) {
            const QRectF r(num("x"), num("y"), num("width"), num("height"));
            // A rect equal to the canvas is skipped, since as ground it would overlap every
            // caption.
            if (r != d.canvas)   // the white ground
                d.strokes.push_back(r.adjusted(-halfStroke, -halfStroke, halfStroke, halfStroke));
        } else if (tag == QLatin1String("line")) {
            const QRectF r = QRectF(QPointF(num("x1"), num("y1")), QPointF(num("x2"), num("y2"))).normalized();
            d.strokes.push_back(r.adjusted(-halfStroke, -halfStroke, halfStroke, halfStroke));
        } else if (tag == QLatin1String("polyline")) {
            QPolygonF points;
            // Points are space-separated "x,y" pairs. The box of all the points, grown by half the
            // stroke, stands for the whole polyline.
            const QStringList coords = xml.attributes().value(QLatin1String("points")).toString().split(QLatin1Char(' '));
            for (const QString &c : coords)
                points << QPointF(c.section(QLatin1Char(','), 0, 0).toDouble(), c.section(QLatin1Char(','), 1, 1).toDouble());
            d.strokes.push_back(points.boundingRect().adjusted(-halfStroke, -halfStroke, halfStroke, halfStroke));
        } else if (tag == QLatin1String("text")) {
            QFont font(family);
            font.setPixelSize(int(num("font-size", fontSize)));
            font.setBold(xml.attributes().value(QLatin1String("font-weight")) == QLatin1String("bold"));
            const double x = num("x"), y = num("y");
            const QString text = xml.readElementText();
            const QFontMetricsF m(font);
            // The box runs from the baseline minus the ascent, for the ascent plus the descent.
            // For example, text at y = 100 with ascent 12 and descent 3 gives a box from 88 to
            // 103, as wide as the text's advance.
            d.captions.emplace_back(text, QRectF(x, y - m.ascent(), m.horizontalAdvance(text), m.ascent() + m.descent()));
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return d;
}

// Every caption of the construction picture can be read: on the picture,
// clear of every other caption and of every stroke and shape.
TEST_F(Form152bTest, TheConstructionPictureCaptionsStandClear)
{
    const ConstructionDrawing d = readConstructionDrawing();
    // Requiring at least ten of each keeps a failed or empty parse from passing with nothing to
    // compare.
    ASSERT_GE(d.captions.size(), 10u);
    ASSERT_GE(d.strokes.size(), 10u);
    for (size_t i = 0; i < d.captions.size(); ++i) {
        const auto &[text, box] = d.captions[i];
        EXPECT_TRUE(d.canvas.contains(box)) << text.toStdString();
        // Starting j after i checks each pair of captions once.
        for (size_t j = i + 1; j < d.captions.size(); ++j)
            EXPECT_FALSE(box.intersects(d.captions[j].second))
                << text.toStdString() << " over " << d.captions[j].first.toStdString();
        for (const QRectF &stroke : d.strokes)
            EXPECT_FALSE(box.intersects(stroke)) << text.toStdString() << " over the drawing at " << stroke.x() << ","
                                                 << stroke.y();
    }
}

TEST_F(Form152bTest, OpensFromTheChapterIndexWithoutActivation)
{
    PageDriver index("Form1002");
    // Row 30 (zero-based) is entry 1.2.31. Label4 shows the V+U value, since the page opens on
    // that version.
    index.select("List1", 30);   // "1.2.31)"
    PageDriver d("Form152b", false);
    EXPECT_TRUE(d.page().isShown());
    EXPECT_EQ(d.caption("Label4").toStdString(), "29.3 cm");
}

} // namespace

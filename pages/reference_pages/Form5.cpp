/*
 * A picture page with three groups of charts, each in its own frame, of which only one is shown at
 * a time. data() lays out the frames, their pictures and the resistor note. buildOwn hides all
 * three frames and adds the menu of component kinds, and Form_Load makes the resistor frame
 * visible. Each menu entry calls showFrames to show its own frame and hide the other two.
 */
#include "pages/reference_pages/Form5.h"

#include <string>

using namespace rf::pictures;

namespace form5 {

// The preferred-number series of IEC 60063, one decade, written with a point.
constexpr double kE12[] = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
constexpr double kE24[] = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                           3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};

// Joins the values after head with " - ", each written with one decimal, so the first two E12
// values give "1.0 - 1.2".
template <std::size_t N> std::string seriesLine(const char *head, const double (&values)[N])
{
    std::string line = head;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            line += " - ";
        line += QString::number(values[i], 'f', 1).toStdString();
    }
    return line;
}

const char *note()
{
    // The text is built once, and returning c_str() stays valid for the program's run because the
    // string is a function-local static.
    static const std::string text = std::string("Σημείωση\r\n")
        + "Στο εμπόριο κυκλοφορούν συνήθως αντιστάσεις των  δυο παρακάτω σειρών παραγωγής:\r\n"
        + seriesLine("Ε12 : με τιμες ανα δεκαδα : ", kE12) + "\r\n"
        + seriesLine("Ε24 : με τιμες ανα δεκαδα : ", kE24) + "\r\n"
        + "Ως και τα πολλαπλάσια αυτών Χ 10,100,1000 κοκ";
    return text.c_str();
}

} // namespace form5

const PictureSpec &Form5::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"18.  ΧΡΩΜΑΤΙΚΟΙ ΚΩΔΙΚΕΣ ΕΞΑΡΤΗΜΑΤΩΝ", 1000, 664};
        s.separator = "mnuTipotaItem";
        // The capacitor and inductor frames share one place; the resistor
        // frame is narrower and lies within it.
        s.frames = {{"Frame1", 48, 4, 904, 626, ""},
                    {"Frame2", 8, 4, 984, 652, ""},
                    {"Frame3", 8, 4, 984, 652, ""}};
        // The last field names the frame that holds the picture, so these coordinates are relative
        // to that frame. The capacitor frame holds three charts, and each of the other two frames
        // holds one.
        s.pictures = {{"Image1", 12, 14, 880, 500, "Form5_Image1.svg", "Frame1"},
                      {"Image2", 10, 12, 476, 316, "Form5_Image2.svg", "Frame2"},
                      {"Image3", 498, 12, 476, 316, "Form5_Image3.svg", "Frame2"},
                      {"Image4", 498, 334, 476, 310, "Form5_Image4.svg", "Frame2"},
                      {"Image5", 12, 12, 960, 632, "Form5_Image5.svg", "Frame3"}};
        // The note sits in the resistor frame, below Image1.
        s.notes = {{"Text1", 12, 522, 880, 90, form5::note(), "Frame1"}};
        return s;
    }();
    return spec;
}

void Form5::buildOwn(rf::Form &f)
{
    // All three frames are hidden here, and Form_Load makes the resistor frame visible.
    for (const char *frame : {"Frame1", "Frame2", "Frame3"})
        f.find<rf::Frame>(utf8(frame))->setVisible(false);
    // The "-" entries lie between the three kinds, and each kind's Click shows only its own group.
    rf::MenuItem *kinds = f.menu(QStringLiteral("mnuylikoItem"), QStringLiteral("ΕΠΙΛΟΓΗ ΥΛΙΚΟΥ"));
    kinds->add(QStringLiteral("mnuRItem"), QStringLiteral("Αντιστάσεις"))->Click = [this] { mnuRItem_Click(); };
    kinds->add(QStringLiteral("mnuTipota1Item"), QStringLiteral("-"));
    kinds->add(QStringLiteral("mnuCItem"), QStringLiteral("Πυκνωτές"))->Click = [this] { mnuCItem_Click(); };
    kinds->add(QStringLiteral("mnuTipota2Item"), QStringLiteral("-"));
    kinds->add(QStringLiteral("mnuLItem"), QStringLiteral("Πηνία"))->Click = [this] { mnuLItem_Click(); };
}

void Form5::Form_Load() { ctl<rf::Frame>(QStringLiteral("Frame1"))->setVisible(true); }

void Form5::showFrames(bool resistors, bool capacitors, bool inductors)
{
    ctl<rf::Frame>(QStringLiteral("Frame1"))->setVisible(resistors);
    ctl<rf::Frame>(QStringLiteral("Frame2"))->setVisible(capacitors);
    ctl<rf::Frame>(QStringLiteral("Frame3"))->setVisible(inductors);
}

void Form5::mnuRItem_Click() { showFrames(true, false, false); }
void Form5::mnuCItem_Click() { showFrames(false, true, false); }
void Form5::mnuLItem_Click() { showFrames(false, false, true); }

RF_REGISTER_PAGE(Form5);

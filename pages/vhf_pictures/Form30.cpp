/*
 * Builds a page with three frames, where a menu shows either Frame1 and Frame2 together or Frame3
 * alone. Frame3 spans x 8 to 992, the same area that Frame1 (8 to 496) and Frame2 (504 to 992)
 * cover side by side. buildOwn creates the menu and wires its two items, and Form_Load picks the
 * first view.
 */
#include "pages/vhf_pictures/Form30.h"

using namespace rf::pictures;

const PictureSpec &Form30::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"1.2.43   Απλες κεραίες V U από RG58", 1000, 664, FileMenu::Accented};
        s.frames = {{"Frame1", 8, 4, 488, 604, "1). Κεραια λ/2 για V"},
                    {"Frame2", 504, 4, 488, 604, "2), Κεραία λ/2 για τα V και 2xλ/2 για τα U "},
                    {"Frame3", 8, 4, 984, 604, "3). Κεραια 2χλ/2 για τα V και 4χλ/2 για τα U"}};
        s.pictures = {{"Image1", 10, 22, 230, 572, "Form30_Image1.svg", "Frame1"},
                      {"Image2", 248, 22, 230, 200, "Form30_Image2.svg", "Frame1"},
                      {"Image3", 10, 22, 300, 572, "Form30_Image3.svg", "Frame2"},
                      {"Image5", 10, 22, 300, 220, "Form30_Image5.svg", "Frame3"},
                      {"Image4", 330, 22, 320, 572, "Form30_Image4.svg", "Frame3"},
                      {"Image6", 670, 22, 300, 220, "Form30_Image6.svg", "Frame3"}};
        // The note has no parent frame, so neither menu handler hides it.
        s.notes = {{"Text1", 724, 560, 262, 96,
                    "Οι κεραίες αυτές κατασκευάστηκαν και δουλεύουν πολύ καλά στα VHF και στα UHF.\r\n"
                    "Ο σωλήνας PVC που χρησιμοποιήθηκε είναι λευκός, με εξωτερική διάμετρο 25 mm."}};
        return s;
    }();
    return spec;
}

void Form30::buildOwn(rf::Form &f)
{
    rf::MenuItem *types = f.menu(QStringLiteral("mnuTypeItem"), QStringLiteral("Τύποι κεραιών"));
    types->add(QStringLiteral("mnuVUItem"), QStringLiteral("1)  Κεραία λ/2 για τα V και 2)   λ/2 για τα V συν 2χλ/2 για τα U"))
        ->Click = [this] { mnuVUItem_Click(); };
    // This entry gets no Click handler, unlike the two items around it.
    types->add(QStringLiteral("mnuTipota1Item"), QStringLiteral("-"));
    types->add(QStringLiteral("mnucollinearitem"), QStringLiteral("3)  Κεραία 2χλ/2 για τα V και 4 χ λ/2 για U"))
        ->Click = [this] { mnucollinearitem_Click(); };
}

// Runs the first item's handler, so a freshly loaded page opens on Frame1 and Frame2.
void Form30::Form_Load() { mnuVUItem_Click(); }

void Form30::mnuVUItem_Click()
{
    // All three frames are set on each switch, so the result does not depend on which view was
    // showing before.
    ctl<rf::Frame>(QStringLiteral("Frame1"))->setVisible(true);
    ctl<rf::Frame>(QStringLiteral("Frame2"))->setVisible(true);
    ctl<rf::Frame>(QStringLiteral("Frame3"))->setVisible(false);
}

void Form30::mnucollinearitem_Click()
{
    ctl<rf::Frame>(QStringLiteral("Frame1"))->setVisible(false);
    ctl<rf::Frame>(QStringLiteral("Frame2"))->setVisible(false);
    ctl<rf::Frame>(QStringLiteral("Frame3"))->setVisible(true);
}

RF_REGISTER_PAGE(Form30);

/*
 * Builds a page showing a fixed two-band spiral dipole design. The four band option buttons each
 * select the row of dipoles::kSpiralDipoles with the same index, and Calculate2 copies that row
 * into the member fields and writes them into Label2. Two buttons toggle opaque overlay frames
 * holding further drawings; each button keeps its own flag, where 1 means hidden. Form_Load must
 * set both flags to 1 to match the hidden state that build gives the overlays.
 */
#include "pages/dipoles/Form131a.h"

#include "lib/module1.h"
#include "pages/dipoles/wire_dipole_calc.h"
#include "platform/numbers.h"

void Form131a::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("1.1.26  Διζωνικά σπειροειδή δίπολα"));
    form.setClientSize(15240, 10080);
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu(QStringLiteral("Αρχείο"));

    Ui &u = ui_;
    // Shared by the main frame and both overlays so that the overlays cover it exactly.
    const double frameW = 15000, frameH = 9180;

    // ---- the main frame: drawing, dimensions and notes ------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 60, frameW, frameH,
                          QStringLiteral(" Διζωνικό σπειροειδές δίπολo που λειτουργεί σε δυο περιοχές "
                                         "συχνοτήτων f1 και f2 = 2*f1"));
    u.Image1 = form.image(QStringLiteral("Image1"), 120, 300, 9600, 6600, QStringLiteral("Form131a_Image1.svg"),
                          u.Frame1);

    u.Frame3 = form.frame(QStringLiteral("Frame3"), 9840, 240, 5040, 2940, QStringLiteral("Διαστάσεις κεραίας"),
                          u.Frame1);
    // The four options sit in one frame of their own, so they act as a single group.
    u.Frame4 = form.frame(QStringLiteral("Frame4"), 120, 300, 4800, 660, QStringLiteral("Μέτρα"), u.Frame3);
    u.Option1 = form.option(QStringLiteral("Option1"), 120, 270, 1080, 300, QStringLiteral("160/80"), false, u.Frame4);
    u.Option2 = form.option(QStringLiteral("Option2"), 1320, 270, 1080, 300, QStringLiteral("80/40"), false, u.Frame4);
    u.Option3 = form.option(QStringLiteral("Option3"), 2520, 270, 1080, 300, QStringLiteral("40/20"), false, u.Frame4);
    u.Option4 = form.option(QStringLiteral("Option4"), 3720, 270, 1000, 300, QStringLiteral("20/10"), false, u.Frame4);
    u.Label2 = form.label(QStringLiteral("Label2"), 120, 1080, 4800, 1680, QString(), u.Frame3);
    u.Label2->setBorder(true);
    u.Label2->setFontBold(true);
    u.Label2->setForeColor(rf::bgr(0x800000));

    u.Label6 = form.label(
        QStringLiteral("Label6"), 9840, 3300, 5040, 3600,
        QStringLiteral("ΠΑΡΑΤΗΡΗΣΕΙΣ") + CrLf() +
            QStringLiteral("1) Στην f2 η κεραία λειτουργεί σαν δίπολο με σκέλη 3/4 λ και έχει λίγο μεγαλύτερη "
                           "απολαβή από το δίπολο λ/2.") +
            CrLf() + QStringLiteral("2) Στην f1 λειτουργεί σαν κοντό δίπολο με σκέλη 3/8 λ.") + CrLf() +
            QStringLiteral("3) Συλλέγει λιγότερο θόρυβο από ένα απλό δίπολο λ/2.") + CrLf() +
            QStringLiteral("4) Οι ζώνες ρυθμίζονται μετακινώντας τους βραχυκυκλωτήρες: πρώτα η υψηλότερη "
                           "ζώνη f2 (απόσταση E), μετά η χαμηλότερη f1 (απόσταση G).") +
            CrLf() +
            QStringLiteral("5) Οι μονωτήρες μπορεί να είναι από Teflon, Plexiglas, βακελίτη ή πλαστικό σωλήνα.") +
            CrLf() + QStringLiteral("6) Ο αγωγός μπορεί να είναι ηλεκτρολογικό καλώδιο 1.5 ή 2.5 mm^2.") + CrLf() +
            QStringLiteral("7) Όσοι την κατασκευάσουν, ας μας γράψουν τα αποτελέσματά τους."),
        u.Frame1);
    u.Label6->setBorder(true);

    u.Label1 = form.label(
        QStringLiteral("Label1"), 120, 7020, 9600, 2040,
        QStringLiteral("Πειραματική κεραία. Οι διαστάσεις του πίνακα είναι το σημείο εκκίνησης: η κεραία "
                       "κατασκευάστηκε και δοκιμάστηκε με αυτές, όμως το ύψος, ο περίγυρος και το έδαφος "
                       "μετακινούν τον συντονισμό. Η τελική ρύθμιση γίνεται στη θέση εγκατάστασης, "
                       "με μέτρηση των στασίμων και στις δύο ζώνες, μετακινώντας τους βραχυκυκλωτήρες "
                       "λίγα εκατοστά κάθε φορά και ίδια στα δύο σκέλη."),
        u.Frame1);
    u.Label1->setForeColor(rf::bgr(0x404040));

    // ---- picture frames in the same place, hidden at load ----------------------------------
    u.Frame6 = form.frame(QStringLiteral("Frame6"), 120, 60, frameW, frameH, QString());
    // Frame6 starts at the same place and size as Frame1 but is created later, so while visible it
    // covers the drawing, the dimensions and the notes.
    u.Image2 = form.image(QStringLiteral("Image2"), 120, 180, frameW - 240, frameH - 300,
                          QStringLiteral("Form131a_Image2.svg"), u.Frame6);
    // Frame7 sits at 0,0 inside Frame6 with the same size, so it fills Frame6 completely and can
    // be seen only while Frame6 is visible.
    u.Frame7 = form.frame(QStringLiteral("Frame7"), 0, 0, frameW, frameH, QStringLiteral("Ζωνες 160m/80m"), u.Frame6);
    u.Image3 = form.image(QStringLiteral("Image3"), 120, 300, frameW - 240, frameH - 420,
                          QStringLiteral("Form131a_Image3.svg"), u.Frame7);
    // The picture frames are opaque: they cover the main frame.
    u.Frame6->setBackColor(rf::bgr(0xFFFFFF));
    u.Frame7->setBackColor(rf::bgr(0xFFFFFF));
    // Both overlays start hidden, which matches the flag value 1 that Form_Load sets.
    u.Frame6->setVisibleFlag(false);
    u.Frame7->setVisibleFlag(false);

    // ---- the picture buttons, above every frame --------------------------------------------
    u.Frame5 = form.frame(QStringLiteral("Frame5"), 120, 9300, frameW, 720, QString());
    // The button strip lies just below the overlays (9300 against their bottom edge at 60 + 9180 =
    // 9240), so the buttons stay reachable whichever overlay is shown.
    u.Frame5->setBorderless(true);
    u.Command4 = form.button(QStringLiteral("Command4"), 0, 120, 2760, 495, QStringLiteral("Πολυζωνική κεραία"),
                             u.Frame5);
    u.Command5 = form.button(QStringLiteral("Command5"), 2880, 120, 2760, 495, QStringLiteral("Μια άλλη κατασκευή"),
                             u.Frame5);
    // Keeps the button strip stacked above the frames created before it.
    u.Frame5->raise();

    // Every option runs the same lookup; Calculate2 finds the selected option for itself rather
    // than being told which one.
    u.Option1->Click = [this] { Calculate2(); };
    u.Option2->Click = [this] { Calculate2(); };
    u.Option3->Click = [this] { Calculate2(); };
    u.Option4->Click = [this] { Calculate2(); };
    u.Command4->Click = [this] { Command4_Click(); };
    u.Command5->Click = [this] { Command5_Click(); };
}

void Form131a::Form_Load()
{
    flagFrame6 = 1;
    flagFrame7 = 1;
    // No option is set yet, so the loop copies nothing and Label2 shows the values the fields
    // already hold.
    Calculate2();
    ui_.Option1->setValue(true);   // its Click writes the 160/80 dimensions
}

void Form131a::Calculate2()
{
    Ui &u = ui_;
    // Position in this array is the row index: for example, Option3 (40/20) is i = 2, so it reads
    // kSpiralDipoles[2].
    const rf::OptionButton *options[] = {u.Option1, u.Option2, u.Option3, u.Option4};
    for (std::size_t i = 0; i < dipoles::kSpiralDipoles.size(); ++i) {
        // If more than one option were set, the last one in the loop would win, since each match
        // overwrites the fields.
        if (!options[i]->value())
            continue;
        const dipoles::SpiralDipole &p = dipoles::kSpiralDipoles[i];
        bands = QString::fromUtf8(p.bands);
        A = p.A;
        B = p.B;
        C = p.C;
        D = p.D;
        E = p.E;
        G = p.G;
    }
    // A, E and G are shown in metres and B, C and D in centimetres. C is shown once because the
    // drawing's distance F equals it. The suffix words mark which sizes are critical, which are
    // not, and which are tuned.
    u.Label2->setCaption(QStringLiteral(" Ζώνες = ") + bands + CrLf() +                                   //
                         QStringLiteral("   Μήκος A  = ") + rf::fmt(A, QStringLiteral("####0.## m κρίσιμο")) + CrLf() +
                         QStringLiteral("   Απόσταση Β = ") + rf::fmt(B, QStringLiteral("####0.## cm όχι κρίσιμη")) +
                         CrLf() + QStringLiteral("   Απόσταση C = F = ") +
                         rf::fmt(C, QStringLiteral("####0.## cm όχι κρίσιμη")) + CrLf() +
                         QStringLiteral("   Απόσταση D = ") + rf::fmt(D, QStringLiteral("####0.## cm όχι κρίσιμη")) +
                         CrLf() + QStringLiteral("   Απόσταση E = ") +
                         rf::fmt(E, QStringLiteral("####0.## m ρυθμιζόμενη")) + CrLf() +
                         QStringLiteral("   Απόσταση G = ") + rf::fmt(G, QStringLiteral("####0.## m ρυθμιζόμενη")));
}

// Shows or hides the drawing of several antennas on one feed line.
void Form131a::Command4_Click()
{
    // A flag value other than 0 or 1 falls through both branches and leaves the frame unchanged.
    if (flagFrame6 == 1) {
        flagFrame6 = 0;
        ui_.Frame6->setVisibleFlag(true);
    } else if (flagFrame6 == 0) {
        flagFrame6 = 1;
        ui_.Frame6->setVisibleFlag(false);
    }
}

// Shows or hides the other 160/80 m construction; it lies inside Frame6 and
// so is seen only while that frame is shown.
void Form131a::Command5_Click()
{
    // Only Frame7's own flag changes here; hiding Frame6 also hides Frame7, but Frame7's flag
    // keeps its value.
    if (flagFrame7 == 1) {
        flagFrame7 = 0;
        ui_.Frame7->setVisibleFlag(true);
    } else if (flagFrame7 == 0) {
        flagFrame7 = 1;
        ui_.Frame7->setVisibleFlag(false);
    }
}

RF_REGISTER_PAGE(Form131a);

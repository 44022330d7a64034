#include "pages/simple_circuits/Form17002.h"

#include "app/input_check.h"
#include "platform/system.h"

using namespace rf::pictures;

const PictureSpec &Form17002::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"17.2   Κατασκευή μοντεμ για ψηφιακές επικοινωνίες και ομιλία μεσω  μικροφώνου  του Η/Υ για "
                      "το TS2000X της kenwood",
                      1012, 700};
        s.separator = "mnuTipotaItem";
        return s;
    }();
    return spec;
}

// Each loading starts a paint program of its own, left running when the page
// or the program closes. The picture goes with its full path: the paint
// program would look for a bare name in its current directory, and the
// program is not necessarily started from its own folder.
void Form17002::Form_Load()
{
    if (!rf::shell().startProgram(QStringLiteral("mspaint.exe"), rf::programPath(QString::fromUtf8(kCircuitPicture))))
        rf::inputMessage(QStringLiteral("Δεν βρεθηκε το προγραμμα ζωγραφικής mspaint.exe των Windows"));
}

RF_REGISTER_PAGE(Form17002);

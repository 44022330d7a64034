#include "pages/simple_circuits/Form17001.h"

using namespace rf::pictures;

const PictureSpec &Form17001::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"17.1  Κατασκευή πυκνωτικού μικροφώνου για όλα τα Kenwood", 1012, 700, FileMenu::Accented};
        s.separator = "mnuTipotaItem";
        s.pictures = {{"Image1", 8, 8, 760, 684, "Form17001_Image1.svg"}};
        return s;
    }();
    return spec;
}

// The companion picture sits in a picture box of its own, upper right.
void Form17001::buildOwn(rf::Form &f)
{
    f.pictureBox(QStringLiteral("Picture1"), rf::px(780), rf::px(8), rf::px(224), rf::px(300),
                 QStringLiteral("Form17001_Picture1.svg"));
}

RF_REGISTER_PAGE(Form17001);

#include "pages/simple_circuits/Form17004.h"

using namespace rf::pictures;

const PictureSpec &Form17004::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"17.4  Τηλεχειρισμός 4 κεραιων με ρελέ χωρις καλωδια τηλεχειρισμού", 1012, 700,
                      FileMenu::Accented};
        s.separator = "mnuTipotaItem";
        s.pictures = {{"Image1", 8, 8, 800, 336, "Form17004_Image1.svg"},
                      {"Image2", 8, 356, 800, 336, "Form17004_Image2.svg"}};
        // The run of blanks in each caption is where it breaks: the label is
        // wide enough for either half, too narrow for both.
        s.labels = {{"Label1", 824, 140, 180, 52, "α) Χωρις καλωδια           τηλεχειρισμου", nullptr, 0x800000,
                     true, 12},
                    {"Label2", 824, 488, 180, 52, "β) Με καλωδια          τηλεχειρισμου", nullptr, 0x800000, true,
                     12}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form17004);

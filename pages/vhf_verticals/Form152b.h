#pragma once
// 1.2.31  A fixed 2 m/70 cm vertical without radials: two copper tubes in a
// white plastic tube, fed by RG58 through a matching hairpin. The user picks
// the version (V, U or V+U) and the page shows its six dimensions and the
// note on the aluminium-foil sleeve. "Κατασκευη με ταινια" opens the
// construction picture shipped beside the program.

#include "app/page.h"

#include <QString>
#include <array>

class Form152b final : public rf::UiPage<Form152b> {
public:
    Form152b() : UiPage(QStringLiteral("Form152b")) {}

    struct Ui {
        rf::Frame *Frame1;
        rf::Shape *Shape1, *Shape2, *Shape3, *Shape4, *Shape5, *Shape6, *Shape7;
        rf::Label *Label2, *Label1, *Label3, *Label4, *Label5;
        rf::Label *Label9, *Label11, *Label12, *Label8, *Label13, *Label15, *Label7, *Label14;
        rf::Frame *Frame3;
        rf::OptionButton *Option1, *Option2, *Option3;
        rf::Frame *Frame2;
        rf::Label *Label6;
        rf::Label *Label10, *Label16;
    };

    // The construction picture beside the program.
    static constexpr const char *kConstructionPicture = "Kataskevi152b.jpg";

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void mnuKataskeviItem_Click();

    // One version's texts for Label2, Label1, Label3, Label6, Label4,
    // Label5, then its foil note for Label10.
    struct Version {
        std::array<QString, 6> dimensions;
        QString foilNote;
    };
    void showVersion(const Version &v);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Prepared at every load, kept while the program runs.
    Version versionV, versionU, versionVU;
};

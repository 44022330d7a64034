#pragma once
// The three small pictures of the Yagi designers that show how the elements
// are fixed to a metal boom, each under an opaque, empty frame that covers
// it; choosing a mounting uncovers its picture and covers the other two.
//
//   picture                                   cover    labels in it (defaults)
//   insulated above the boom (upper left)     Frame3   Label45, Label54
//   through the boom, touching (upper right)  Frame4   Label46, Label56, Label50
//   on the boom / through on insulating rings Frame5   Label47, Label44, Label57, Label52
//     (lower, full width)
//
// Until the first choice all three frames cover their pictures. The label
// names and the texts of the diameter marks are the main designer's; a page
// that numbers or marks them otherwise passes its own in
// `MountingLabelNames` (an empty name leaves that label out).
//
//   yagi::MountingPictures pictures;
//   pictures.build(form, 8400, 7050);               // 6600 × 3000 twips
//   pictures.uncover(yagi::MountingPicture::Insulated);

#include "platform/form.h"

#include <QColor>
#include <QString>

namespace yagi {

enum class MountingPicture { Insulated, Through, ContactAndRings };

struct MountingLabelNames {
    QString insulatorThickness = QStringLiteral("Label45");   // "Παχος μονωτικου >= dmax"
    QString insulatedDmin = QStringLiteral("Label54");
    QString throughCaption = QStringLiteral("Label46");       // "Περαστα σε επαφη με δοκο"
    QString throughDmin = QStringLiteral("Label56");
    QString throughDmax = QStringLiteral("Label50");
    QString contactCaption = QStringLiteral("Label47");       // "Σε επαφη με την μεταλλικη δοκο"
    QString ringMaterial = QStringLiteral("Label44");         // "Mονωτικο υλικο"
    QString ringsDmax = QStringLiteral("Label57");
    QString ringsDmin = QStringLiteral("Label52");
    // The texts of the marks: the insulator note and the two diameters.
    QString insulatorText = QStringLiteral("Παχος μονωτικου >= dmax");
    QString dminText = QStringLiteral("dmin");
    QString dmaxText = QStringLiteral("dmax");
};

// How a page's covers look: their colour (invalid: the page's background
// colour) and the control-array index of the lower cover Frame5 (-1: a
// plain control, not an element of an array).
struct MountingCovers {
    QColor color;
    int lowerIndex = -1;
};

class MountingPictures {
public:
    static constexpr double kWidth = 6600, kHeight = 3000;   // twips

    // Builds the pictures, their labels and, above them, the covering
    // frames, with the top-left corner at (left, top) of the page's surface.
    void build(rf::Form &form, double left, double top, const MountingLabelNames &names = {},
               const MountingCovers &covers = {});

    // Hides the cover of `picture` and shows the other two covers.
    void uncover(MountingPicture picture);

    rf::Frame *cover(MountingPicture picture) const;

private:
    rf::Frame *insulatedCover_ = nullptr, *throughCover_ = nullptr, *ringsCover_ = nullptr;
};

} // namespace yagi

/*
 * Places three SVG pictures with their labels on a page and then three frames over them, and lets
 * the page hide one frame to show its picture. Label places are given in drawing pixels and scaled
 * by 15 twips each. build() must run before cover() or uncover(), since the frame pointers are set
 * only there.
 */
#include "pages/yagi/mounting_pictures.h"

namespace yagi {

namespace {
// The drawings are laid out in pixels of their SVG; a label's place in them
// is given the same way (15 twips to the pixel).
constexpr double kMountingTw = 15;
// 216 × 96 px gives 3240 × 1440 twips; two of these plus the 120 gap make the 6600 of kWidth.
constexpr double kMountingUpperW = 216 * kMountingTw, kMountingUpperH = 96 * kMountingTw;   // each upper picture
// 1440 upper, half the gap (60) and 1500 lower add up to the 3000 of kHeight.
constexpr double kMountingLowerH = 100 * kMountingTw;                         // the lower picture, full width
constexpr double kMountingGap = 120;
const QString kMountingThrough = QStringLiteral("Περαστα σε επαφη με δοκο");
const QString kMountingContact = QStringLiteral("Σε επαφη με την μεταλλικη δοκο");
const QString kMountingRings = QStringLiteral("Mονωτικο υλικο");

struct MountingLabel {
    const QString &name;
    const QString &caption;
    double x, y, w, h;   // pixels of the drawing
};
} // namespace

void MountingPictures::build(rf::Form &form, double left, double top, const MountingLabelNames &n,
                             const MountingCovers &covers)
{
    const double rightLeft = left + kMountingUpperW + kMountingGap;
    const double lowerTop = top + kMountingUpperH + kMountingGap / 2;
    struct Picture {
        const char *image, *file;
        double l, t, w, h;
        std::initializer_list<MountingLabel> labels;
    };
    const Picture pictures[] = {
        {"Image1", "Form170b_Image1.svg", left, top, kMountingUpperW, kMountingUpperH,
         {{n.insulatorThickness, n.insulatorText, 128, 60, 88, 32}, {n.insulatedDmin, n.dminText, 8, 52, 36, 15}}},
        {"Image2", "Form170b_Image2.svg", rightLeft, top, kMountingUpperW, kMountingUpperH,
         {{n.throughCaption, kMountingThrough, 4, 3, 208, 15},
          {n.throughDmin, n.dminText, 178, 68, 34, 15},
          {n.throughDmax, n.dmaxText, 40, 78, 40, 15}}},
        {"Image3", "Form170b_Image3.svg", left, lowerTop, MountingPictures::kWidth, kMountingLowerH,
         {{n.contactCaption, kMountingContact, 16, 8, 200, 15},
          {n.ringMaterial, kMountingRings, 326, 6, 108, 15},
          {n.ringsDmax, n.dmaxText, 272, 82, 40, 15},
          {n.ringsDmin, n.dminText, 398, 74, 38, 15}}},
    };
    for (const Picture &p : pictures) {
        form.image(QString::fromUtf8(p.image), p.l, p.t, p.w, p.h, QString::fromUtf8(p.file));
        for (const MountingLabel &l : p.labels) {
            // An empty name in MountingLabelNames drops that label from its picture.
            if (l.name.isEmpty())
                continue;
            // Pixel places become twips from the picture's corner, e.g. x = 128 px lies 1920 twips
            // right of its left edge.
            rf::Label *label = form.label(l.name, p.l + l.x * kMountingTw, p.t + l.y * kMountingTw, l.w * kMountingTw, l.h * kMountingTw,
                                          l.caption);
            label->setTransparent(true);
            label->setWordWrap(true);
        }
    }

    // The covers come last, so that they lie above the drawings.
    auto cover = [&](const char *name, double l, double t, double w, double h, int index) {
        rf::Frame *frame = form.frame(QString::fromUtf8(name), l, t, w, h, QString(), nullptr, index);
        // With an invalid colour the cover takes the form's background colour, so it blends into
        // the page.
        frame->setBackColor(covers.color.isValid() ? covers.color : form.backColor());
        return frame;
    };
    insulatedCover_ = cover("Frame3", left, top, kMountingUpperW, kMountingUpperH, -1);
    throughCover_ = cover("Frame4", rightLeft, top, kMountingUpperW, kMountingUpperH, -1);
    // Only the lower cover takes the page's array index; the two upper ones are always plain
    // controls.
    ringsCover_ = cover("Frame5", left, lowerTop, MountingPictures::kWidth, kMountingLowerH, covers.lowerIndex);
}

rf::Frame *MountingPictures::cover(MountingPicture picture) const
{
    switch (picture) {
    case MountingPicture::Insulated:
        return insulatedCover_;
    case MountingPicture::Through:
        return throughCover_;
    case MountingPicture::ContactAndRings:
        // Breaking here falls through to the rings cover, which is also returned for any value
        // outside the three cases.
        break;
    }
    return ringsCover_;
}

void MountingPictures::uncover(MountingPicture picture)
{
    // The chosen picture's cover is hidden and the other two shown, so a repeated call leaves the
    // same state.
    for (MountingPicture p : {MountingPicture::Insulated, MountingPicture::Through, MountingPicture::ContactAndRings})
        cover(p)->setVisibleFlag(p != picture);
}

} // namespace yagi

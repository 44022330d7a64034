#pragma once
// Pictures that pages load by file name while the program runs: the
// catalogue pictures in the folders "Pictures" and "Orizonties" beside the
// program, named after the catalogue entry (".\Pictures\W3.BMP",
// ".\pictures\PB2.BMP", ".\Orizonties\H1.jpg"). The names were written for a
// file system that ignores letter case and separates folders with "\":
// both are accepted here. The program's folder stands for the working
// folder the names are relative to, so the pictures are found however the
// program was started.

#include <QString>

namespace rf {

class Image;

// The existing file a page's picture path names, or empty.
QString findPictureFile(const QString &path);

// Whether the file exists and opens for reading (the pages' test of a
// picture before they offer it). Says nothing of its content.
bool pictureFileOpens(const QString &path);

// Loads a picture file into an image. A file that is missing or holds no
// picture leaves the image showing what it showed before and returns false.
bool loadPictureFile(Image &image, const QString &path);

} // namespace rf

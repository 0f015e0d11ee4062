/*
 * Shows a model image in a label, decoding its bytes and taking over its stretch and centre
 * settings whenever the picture property is synced.
 */
#include <QLabel>
#include <QPixmap>

#include "adapters.h"
#include "forms/image.h"

namespace pp::gui {

ImageAdapter::ImageAdapter(FormView& view, Image& image, QWidget* area)
    : Adapter(view, image), image_(image), label_(new QLabel(area)) {
  setWidget(label_);
}

void ImageAdapter::sync(std::string_view property) {
  Adapter::sync(property);
  if (property != prop::picture) return;
  QPixmap pixmap;
  const std::string& bytes = image_.picture();
  // Without bytes the pixmap stays null, and setting it clears the picture shown before.
  if (!bytes.empty()) pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), uint(bytes.size()));
  label_->setPixmap(pixmap);
  label_->setScaledContents(image_.stretch());
  label_->setAlignment(image_.center() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace pp::gui

/*
 * Paints one picture file over the whole widget, ignoring its proportions. slotSetItem() only
 * stores the path; paintEvent() gets the picture from stretchedPicture(), which decodes the file
 * when the path, widget size or file time no longer match m_cachedKey and otherwise returns
 * m_cached.
 */
#include "QMViewer/SimpleViewer.h"

#include "MTools/PictureBound.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace QMViewer {

SimpleViewer::SimpleViewer(QWidget* parent)
    : QWidget(parent)
{
}

void SimpleViewer::slotSetItem(QString const& str)
{
    m_strItem = str;
}

QImage SimpleViewer::stretchedPicture()
{
    if (m_strItem.isEmpty() || size().isEmpty())
        return QImage();
    QFileInfo const info(m_strItem);
    QString const key = QStringLiteral("%1|%2x%3|%4")
                            .arg(m_strItem)
                            .arg(width())
                            .arg(height())
                            .arg(info.lastModified().toMSecsSinceEpoch());
    if (key != m_cachedKey) {
        // Decoded straight at the widget's size: the picture is stretched to it
        // anyway, and a large photo is never held whole.
        QImageReader reader(m_strItem);
        reader.setAutoTransform(true);
        QSize const stored = MTools::pictureCanvasSize(reader);
        // Scaling comes before the turn, so a quarter turn swaps the target: a 200 x 100 widget
        // asks for 100 x 200. The bit is also set in the 270 degree value.
        bool const turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        QSize const target = turned ? size().transposed() : size();
        if (stored.isValid() && (stored.width() > target.width() || stored.height() > target.height()))
            reader.setScaledSize(target);
        // Beyond the size bound a picture is refused unread, as a damaged one.
        QImage image = MTools::isPictureReadWithinBound(reader) ? reader.read() : QImage();
        if (!image.isNull() && image.size() != size())
            image = image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A failed read is kept too, as a null image, so a damaged file is not tried again at
        // every paint.
        m_cached = image;
        m_cachedKey = key;
    }
    return m_cached;
}

void SimpleViewer::paintEvent(QPaintEvent*)
{
    QImage const picture = stretchedPicture();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::darkGray));
    painter.drawRect(rect());
    // With no picture the dark grey ground stays visible.
    if (!picture.isNull())
        painter.drawImage(0, 0, picture);
}

void SimpleViewer::resizeEvent(QResizeEvent* event)
{
    repaint();
    QWidget::resizeEvent(event);
}

} // namespace QMViewer

/*
 * Breaks a text into the lines it takes at a width: each paragraph between "\n" is laid out with
 * QTextLayout, each layout line is cut from the paragraph as its own piece, and the blanks that
 * end every piece but the paragraph's last are trimmed.
 */
#include "platform/widgets/wrapped_lines.h"

#include <QFont>
#include <QTextLayout>
#include <QTextOption>

namespace platform {

QStringList wrappedLines(const QString& text, const QFont& font, qreal width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList pieces;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            pieces << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        // When the layout gives no line at all, the paragraph is kept whole as one line, so a
        // paragraph is never dropped.
        if (pieces.isEmpty())
            pieces << paragraph;
        // The blanks where a line breaks take no room and show nothing.
        for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
            while (pieces[i].size() > 1 && pieces[i].back().isSpace())
                pieces[i].chop(1);
        lines << pieces;
    }
    return lines;
}

} // namespace platform

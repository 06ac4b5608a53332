// UTF-8 standard texts shown as QString, so that QCOMPARE prints them.
#pragma once

#include <QString>

#include <string_view>

inline QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// SPDX-License-Identifier: MIT
// Code pages through Qt's converters (ICU's, where Qt was built with it).
#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include "vcl/native/NativeText.h"

namespace vcl::native {

std::optional<std::string> DecodeCodePage(const std::string& CodePage, std::string_view Bytes,
                                          bool& Invalid) {
    QStringDecoder Decoder(CodePage.c_str(), QStringDecoder::Flag::Stateless);
    Invalid = false;
    if (!Decoder.isValid()) return std::nullopt;
    const QString Text = Decoder.decode(QByteArrayView(Bytes.data(), qsizetype(Bytes.size())));
    Invalid = Decoder.hasError();
    return Text.toStdString();
}

} // namespace vcl::native

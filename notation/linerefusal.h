#pragma once

#include <QString>

#include <exception>

// Why a line cannot be read as an equation of the dialog it is meant for: what
// was wrong and the 1-based place in the line where it was found.
class LineRefusal : public std::exception {
public:
    LineRefusal(QString what, int position) : what_(std::move(what)), position_(position) {}

    const QString& reason() const { return what_; }
    int position() const { return position_; }
    // «Не удалось прочитать уравнение: после «^» ожидалось число (знак 5)».
    QString message() const;
    const char* what() const noexcept override { return "line refused"; }

private:
    QString what_;
    int position_;
};

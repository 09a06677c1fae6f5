#pragma once

#include "platform/color.h"
#include "records/graphcolorchoice.h"

#include <QDialog>
#include <QImage>

class ImageView;
class QLabel;
class QPushButton;
class QSlider;

// The colour dialog "Задать цвет": the colour of the next graph mixed from a
// red, a green and a blue bar, each 10 to 200, so neither black nor white can
// be mixed. One dialog serves both fields: ColorTarget Algebraic is the
// algebraic field, any other value the trigonometric one. The bars move only the
// preview; OK gives the target field the colour the preview shows and marks
// it chosen, Cancel changes no field. The bars keep their positions between
// openings, whichever field they were last mixed for.
class TFormColor : public QDialog {
    Q_OBJECT
public:
    static constexpr int LowestComponent = 10;
    static constexpr int HighestComponent = 200;

    // colorTarget is read when OK is pressed; the main window sets it before
    // it opens the dialog.
    TFormColor(GraphColorChoice algebraic, GraphColorChoice trig, const FieldTarget& colorTarget,
               QWidget* parent = nullptr);

    // The colour the bars mix and the preview shows.
    ColorRef mix() const;

    void FormCreate();
    void UpdateColorPreview();
    void TrackBarKrasnChange();
    void TrackBarZelenChange();
    void TrackBarSiniChange();
    void ButtonOKClick();
    void ButtonOtmenaClick();

private:
    GraphColorChoice algebraic_;
    GraphColorChoice trig_;
    const FieldTarget& colorTarget_;
    QImage preview_;

    QSlider* TrackBarKrasn = nullptr;
    QSlider* TrackBarZelen = nullptr;
    QSlider* TrackBarSini = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    ImageView* Image1 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonOtmena = nullptr;
};

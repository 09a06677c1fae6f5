/*
 * Builds the dialog around one shared modal runner and plays a scripted session on it. The members
 * are created in dependency order, the form after the equation and messages it refers to.
 */
#include "tests/algebra/forms/uravsession.h"

#include "algebra/forms/tformurav.h"
#include "algebra/model/algebraicequation.h"
#include "messages/messagedialogs.h"
#include "platform/widgets/modalrunner.h"
#include "tests/support/dialogscript.h"

#include <QTest>

UravSession::UravSession()
    : runner_(std::make_unique<ModalRunner>()),
      messages_(std::make_unique<MessageDialogs>(*runner_)),
      equation_(std::make_unique<AlgebraicEquation>()),
      form_(std::make_unique<TFormUrav>(*equation_, *runner_, *messages_)),
      script_(std::make_unique<DialogScript>(*runner_)) {}

UravSession::~UravSession() {
    // The script goes before the form, and both go while the runner, messages and equation still
    // exist.
    script_.reset();
    form_.reset();
}

// All expectations are registered before the run; afterwards the script must be finished with
// nothing unexpected.
void UravSession::whileOpen(const std::function<void(QDialog&)>& steps, const QStringList& nested) {
    script_->expect(QStringLiteral("FormUrav"), [steps](QDialog& dialog) {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        steps(dialog);
    });
    for (const QString& name : nested) {
        script_->expect(name);
    }
    runner_->run(*form_);
    QVERIFY2(script_->unexpected().isEmpty(), qPrintable(script_->unexpected().join(' ')));
    QVERIFY(script_->finished());
}

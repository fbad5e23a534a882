// A toolkit plugin that the tests load into a built program
// (QT_QPA_GENERIC_PLUGINS=refuseclose, with the folder above generic/ on
// QT_PLUGIN_PATH): from the program's start on, its main window refuses every
// close, as it does while a calculation runs.

#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QMainWindow>

namespace {

class CloseRefuser : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close || qobject_cast<QMainWindow*>(watched) == nullptr) return false;
    event->ignore();
    return true;
  }
};

}  // namespace

class RefuseClosePlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "RefuseClosePlugin.json")

 public:
  // The toolkit's application object exists by now; the toolkit deletes what
  // a plugin of this kind creates when it ends.
  QObject* create(const QString&, const QString&) override {
    auto* refuser = new CloseRefuser;
    QCoreApplication::instance()->installEventFilter(refuser);
    return refuser;
  }
};

#include "RefuseClosePlugin.moc"

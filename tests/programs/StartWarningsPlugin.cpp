// A toolkit plugin that the tests load into a built program
// (QT_QPA_GENERIC_PLUGINS=startwarnings, with the folder above generic/ on
// QT_PLUGIN_PATH): it writes one warning while the toolkit starts and one
// once the program's event loop runs.

#include <QGenericPlugin>
#include <QTimer>
#include <QtGlobal>

class StartWarningsPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "StartWarningsPlugin.json")

 public:
  // Called while the toolkit's application object is made; the toolkit
  // deletes what a plugin of this kind creates when it ends.
  QObject* create(const QString&, const QString&) override {
    qWarning("a warning while the toolkit starts");
    QTimer::singleShot(0, [] { qWarning("a warning once the toolkit has started"); });
    return new QObject;
  }
};

#include "StartWarningsPlugin.moc"

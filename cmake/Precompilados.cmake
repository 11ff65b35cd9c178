# Precompiled headers: most of the time of a build goes into parsing Qt's
# headers again for every source file (a dialog's source spends about four
# fifths of its compile time in <QDialog> and what it pulls in). Each library
# and test suite gets one precompiled header with the Qt and standard headers
# that its sources use most. Turn it off with -DDRAVELT_PCH=OFF to check that
# every file includes what it uses (scripts/sintaxe.sh does, syntax only).
option(DRAVELT_PCH "Precompile the Qt and standard headers" ON)

set(DRAVELT_PCH_NUCLEO
  <algorithm> <array> <cmath> <functional> <memory> <optional> <utility> <vector>
  <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject>
  <QRegularExpression> <QSet> <QString> <QStringList>
  <QColor> <QFont> <QImage> <QPainter>)
set(DRAVELT_PCH_JANELAS ${DRAVELT_PCH_NUCLEO}
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QGroupBox>
  <QHBoxLayout> <QLabel> <QLineEdit> <QListWidget> <QMainWindow> <QMenu> <QPlainTextEdit>
  <QPushButton> <QRadioButton> <QSpinBox> <QTabWidget> <QVBoxLayout> <QWidget>)
set(DRAVELT_PCH_TESTES <gtest/gtest.h> <QProcess> <QTemporaryDir>)

# dravelt_precompilar(alvo conjunto): conjunto is NUCLEO for what links Qt Gui
# at most, JANELAS for what links Qt Widgets; TESTES adds GoogleTest's header
# and what the tests use most, TESTES_JANELAS also QTest.
#
# A precompiled header serves only sources compiled with the same options and
# definitions, so the libraries share one header per set (the first library of
# a set builds it, the others reuse it): they all take the same Qt modules'
# definitions and no definitions of their own. Each test suite, with
# definitions of its own (fixtures, programs it starts), builds its own.
function(dravelt_precompilar alvo conjunto)
  if(NOT DRAVELT_PCH)
    return()
  endif()
  if(conjunto MATCHES "^TESTES")
    set(cabecalhos ${DRAVELT_PCH_NUCLEO} ${DRAVELT_PCH_TESTES})
    if(conjunto STREQUAL "TESTES_JANELAS")
      list(APPEND cabecalhos ${DRAVELT_PCH_JANELAS} <QTest>)
    endif()
    target_precompile_headers(${alvo} PRIVATE ${cabecalhos})
    return()
  endif()
  get_property(dono GLOBAL PROPERTY DRAVELT_PCH_DONO_${conjunto})
  if(dono)
    target_precompile_headers(${alvo} REUSE_FROM ${dono})
  else()
    target_precompile_headers(${alvo} PRIVATE ${DRAVELT_PCH_${conjunto}})
    set_property(GLOBAL PROPERTY DRAVELT_PCH_DONO_${conjunto} ${alvo})
  endif()
endfunction()

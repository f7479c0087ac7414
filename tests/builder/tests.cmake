if(TARGET builderapp)
    brevix_add_qtest(builder_colordialog_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/colordialogtest.cpp LIBS builderapp)
    brevix_add_qtest(builder_textdialog_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/textdialogtest.cpp LIBS builderapp)
    brevix_add_qtest(builder_dynamictextdialog_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/dynamictextdialogtest.cpp LIBS builderapp)
    brevix_add_qtest(builder_asciichinesedialog_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/asciichinesedialogtest.cpp LIBS builderapp)
    brevix_add_qtest(builder_bargraphdialog_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/bargraphdialogtest.cpp LIBS builderapp)
    brevix_add_qtest(builder_datetimedialog_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/datetimedialogtest.cpp LIBS builderapp)
    brevix_add_qtest(builder_picturedialog_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/picturedialogtest.cpp LIBS builderapp)
    brevix_add_qtest(builder_shapedialog_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/shapedialogtest.cpp LIBS builderapp)
    brevix_add_qtest(builder_trendgraphdialog_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/trendgraphdialogtest.cpp LIBS builderapp)
    brevix_add_qtest(builder_addresschooser_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/addresschoosertest.cpp LIBS builderapp)
    brevix_add_qtest(builder_functionkeydialog_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/functionkeydialogtest.cpp LIBS builderapp)
    brevix_add_qtest(builder_pageattributesdialog_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/pageattributesdialogtest.cpp LIBS builderapp)
endif()
if(TARGET builderapp)
    brevix_add_qtest(builder_languagefile_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/languagefiletest.cpp LIBS builderapp)
    brevix_add_qtest(builder_startscreen_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/startscreentest.cpp LIBS builderapp)
    brevix_add_qtest(builder_compilecheckframe_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/compilecheckframetest.cpp LIBS builderapp)
endif()
if(TARGET builderapp)
    brevix_add_qtest(builder_buildcommands_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/buildcommandstest.cpp LIBS builderapp)
endif()
if(TARGET builderapp)
    brevix_add_qtest(builder_systemsetdialog_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/systemsetdialogtest.cpp LIBS builderapp)
    brevix_add_qtest(builder_keyleddialog_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/keyleddialogtest.cpp LIBS builderapp)
    brevix_add_qtest(builder_alarmsetdialog_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/alarmsetdialogtest.cpp LIBS builderapp)
    brevix_add_qtest(builder_toolwindows_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/toolwindowstest.cpp LIBS builderapp)
    brevix_add_qtest(builder_macroeditframe_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/macroeditframetest.cpp LIBS builderapp ZLIB::ZLIB)
    add_dependencies(builder_macroeditframe_test brevix_data)
    brevix_add_qtest(builder_metafileframe_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/metafileframetest.cpp LIBS builderapp)
    add_dependencies(builder_metafileframe_test brevix_data)
endif()
if(TARGET builderapp)
    add_executable(pictures_preview ${CMAKE_CURRENT_LIST_DIR}/picturespreview.cpp)
    target_link_libraries(pictures_preview PRIVATE builderapp brevix_testpaths Brevix::Warnings)
    brevix_add_qtest(builder_bitswitchdialog_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/bitswitchdialogtest.cpp LIBS builderapp)
    brevix_add_qtest(builder_lampdialog_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/lampdialogtest.cpp LIBS builderapp)
    brevix_add_qtest(builder_registerdialog_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/registerdialogtest.cpp LIBS builderapp)
endif()

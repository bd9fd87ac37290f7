# `cmake --install` makes one folder that runs from anywhere: the program, and its content beside it.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set_property(CACHE CMAKE_INSTALL_PREFIX PROPERTY VALUE ${PROJECT_BINARY_DIR}/install)
endif()

install(TARGETS vesk2 RUNTIME DESTINATION .)
install(DIRECTORY ${VESK2_CONTENT_DIR}/ DESTINATION content PATTERN *.d EXCLUDE PATTERN *.stamp EXCLUDE)

# The fonts are copied and the sound font's samples are baked into the sounds, so their licences travel with the game.
foreach(package fonts-ebgaramond fonts-noto-core musescore-general-soundfont-small)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION licences RENAME ${package}.txt)
endforeach()

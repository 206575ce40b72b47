# Clips of the game itself, filmed by playing it through the driver (docs/videos.md). They need the game, so they are
# made after it, and again only when their recipe changes.
set(content ${CMAKE_SOURCE_DIR}/content)
file(GLOB recordings CONFIGURE_DEPENDS RELATIVE ${content} ${content}/recordings/*.json)
foreach(recording ${recordings})
    set(stamp ${CMAKE_BINARY_DIR}/tools/bake/stamps/${recording}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E env KORVANE_GAME=$<TARGET_FILE:korvane>
                $<TARGET_FILE:bake> ${content}/${recording} ${CMAKE_BINARY_DIR}/baked ${stamp}
        DEPENDS bake ${content}/${recording}
        DEPFILE ${stamp}.d
        COMMENT "Recording ${recording}")
    list(APPEND recording_stamps ${stamp})
endforeach()
add_custom_target(recordings ALL DEPENDS ${recording_stamps})
add_dependencies(recordings korvane)

# What differs between one publisher's build and another's. Each setting is a cache variable:
#     cmake --preset default -DVELLOQUIN_DEBUG_BTN_MAIN=ON
# Whatever links velloquin_settings finds them in "BuildSettings.h", as constants of namespace game.
set(settings_declarations "")

# `kind` is KEY (32 bits), TEXT or SWITCH.
function(setting kind name default purpose)
    if(kind STREQUAL "SWITCH")
        option(VELLOQUIN_${name} "${purpose}" ${default})
        if(VELLOQUIN_${name})
            set(declaration "bool ${name} = true")
        else()
            set(declaration "bool ${name} = false")
        endif()
    else()
        set(VELLOQUIN_${name} "${default}" CACHE STRING "${purpose}")
        if(kind STREQUAL "KEY")
            set(declaration "std::uint32_t ${name} = ${VELLOQUIN_${name}}")
        else()
            set(declaration "const char* ${name} = R\"text(${VELLOQUIN_${name}})text\"")
        endif()
    endif()
    set(settings_declarations "${settings_declarations}// ${purpose}\ninline constexpr ${declaration};\n"
        PARENT_SCOPE)
endfunction()

# The baker enciphers the atlases with this key, and the game opens them with it.
setting(KEY TEP1 0x7c1e94b3 "Texture key, first part")
setting(KEY TEP2 0xd2085fa6 "Texture key, second part")
setting(KEY TEP3 0x39b7e04d "Texture key, third part")
setting(KEY TEP4 0xa56c218f "Texture key, fourth part")

# Web addresses
setting(TEXT APP_STORE_HOST "store.example.com" "Host name of the app store, whose links leave a web view")
setting(TEXT URL_ANDROID_STORE "https://store.example.com/android/velloquin" "The game's store page")
setting(TEXT URL_ANDROID_STORE_SERIES "https://store.example.com/android/developer" "The maker's store page")
setting(TEXT URL_ANDROID_OWN_AD "https://www.example.com/android/more-games" "The maker's promotion page")
setting(TEXT URL_ANDROID_BANNER01 "https://store.example.com/android/game01" "Another game's store page")
setting(TEXT URL_ANDROID_BANNER02 "https://store.example.com/android/game02" "Another game's store page")
setting(TEXT URL_ANDROID_BANNER03 "https://store.example.com/android/game03" "Another game's store page")
setting(TEXT URL_IOS_STORE "https://store.example.com/ios/velloquin" "The game's store page")
setting(TEXT URL_IOS_STORE_SERIES "https://store.example.com/ios/developer" "The maker's store page")
setting(TEXT URL_IOS_OWN_AD "https://www.example.com/ios/more-games" "The maker's promotion page")
setting(TEXT URL_IOS_BANNER01 "https://store.example.com/ios/game01" "Another game's store page")
setting(TEXT URL_IOS_BANNER02 "https://store.example.com/ios/game02" "Another game's store page")
setting(TEXT URL_IOS_BANNER03 "https://store.example.com/ios/game03" "Another game's store page")
setting(TEXT URL_PRIVACY_POLICY "https://www.example.com/velloquin/privacy" "The privacy policy")

# Store products
setting(TEXT IN_APP_PURCHASE_ID01 "k.v.velloquin.01" "Product of gem pack 01")
setting(TEXT IN_APP_PURCHASE_ID02 "k.v.velloquin.02" "Product of gem pack 02")
setting(TEXT IN_APP_PURCHASE_ID03 "k.v.velloquin.03" "Product of gem pack 03")
setting(TEXT IN_APP_PURCHASE_ID04 "k.v.velloquin.04" "Product of gem pack 04")

# Advertising accounts
setting(TEXT AD_ADMOB_IS_UNIT_ID01 "example-interstitial-01" "Interstitial unit")
setting(TEXT AD_ADMOB_BANNER_UNIT_ID01 "example-banner-01" "Banner unit")
setting(TEXT AD_ADMOB_IS_TEST_ID "example-interstitial-01" "Interstitial unit for testing")
setting(TEXT AD_ADMOB_BANNER_TEST_ID "example-banner-test" "Banner unit for testing")
setting(TEXT UNITYADS_GAME_ID "1000001" "The game's number at the video-ad network")
setting(TEXT AD_ADSTIR_MEDIA_ID "example-media" "Media identifier")

# Debug switches
setting(SWITCH DEBUG_BTN_MAIN OFF "Show the debug button on the upper menu")
setting(SWITCH DEBUG_DB_FORCE_INIT OFF "Reset the save data at every start")
setting(SWITCH DEBUG_DB_SET_PARAM OFF "Run GameDM::setDebug at every start")
setting(SWITCH DEBUG_LOG_ENABLED OFF "Keep the debug log of story checkpoints")
setting(SWITCH DEBUG_INFO_CHARA_TIME OFF "Shorten the guide character's delays")
setting(SWITCH DEBUG_AD_CHARA_TIME OFF "Shorten the ad character's delays")
setting(SWITCH DEBUG_MOVIE_TIME OFF "Shorten the wait between the shop's videos")
setting(SWITCH DEBUG_EXPL_RECOVER OFF "Shorten the wait between special-food videos")
setting(SWITCH DEBUG_TALKCOUNT_MOVIE_RECOVER OFF "Shorten the wait between talk videos")
setting(SWITCH DEBUG_SHOW_SHAKE_COUNT OFF "Show the shake count in bonus time")
setting(SWITCH DEBUG_ADMOB_TEST_ID_USE OFF "Ask for advertisements with the test units")
setting(SWITCH DEBUG_AD_BANNER_INST_OFF OFF "Show no banners and no interstitials")
setting(SWITCH DEBUG_MOVIE_AD_TEST_MODE_ON OFF "Test mode of the video ads")
setting(SWITCH DEBUG_ADMOB_TEST_MODE OFF "Test mode of banners and interstitials")

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY CONTENT [[
// Generated from cmake/Settings.cmake.
#pragma once

#include <cstdint>

namespace game {

@settings_declarations@
}  // namespace game
]])

add_library(velloquin_settings INTERFACE)
target_include_directories(velloquin_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)

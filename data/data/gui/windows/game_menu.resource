<?xml version="1.0" encoding="UTF-8"?>
<!-- The in-game menu, centred on the 1024 x 768 screen: the two volume sliders
     (0 to 100 percent), the full-screen box, and back to the game, help and
     exit to the main menu. -->
<resources>
	<resource name="gui\windows\game_menu" type="form">
		<models>
			<model name="panel" quad="262 184 500 400" grow="462 359 100 50">
				<state name="appear" frames="0 1" speed="0.25"/>
				<state name="disappear" frames="1 1" speed="0.25"/>
			</model>
			<model name="title_box" quad="282 520 460 48"/>
			<model name="sound_box" quad="292 460 160 36"/>
			<model name="music_box" quad="292 410 160 36"/>
			<model name="full_screen_box" quad="352 352 300 36"/>
			<model name="sound_track" quad="462 462 260 32"/>
			<model name="sound_knob" quad="462 462 32 32" uv="0.5 0.5" order="1"/>
			<model name="music_track" quad="462 412 260 32"/>
			<model name="music_knob" quad="462 412 32 32" uv="0.5 0.5" order="1"/>
			<model name="full_screen_check" quad="292 346 48 48" uv="0.25 0.333333"/>
			<model name="back_btn" quad="287 204 140 56" uv="0.5 0.5" order="1"/>
			<model name="help_btn" quad="442 204 140 56" uv="0.5 0.5" order="1"/>
			<model name="exit_btn" quad="597 204 140 56" uv="0.5 0.5" order="1"/>
		</models>
		<shaders>
			<shader name="panel" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="sound_track" diffuse="textures\gradient"/>
			<shader name="sound_knob" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="music_track" diffuse="textures\gradient"/>
			<shader name="music_knob" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="full_screen_check" diffuse="textures\check_looks" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="back_btn" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="help_btn" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="exit_btn" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="panel" model="panel"/>
			<static name="title" helper="title_box" font_id="1" alignment="cc" text_id="GAME_MENU_TITLE"/>
			<static name="sound_label" helper="sound_box" font_id="0" alignment="lc" text_id="OPTIONS_SOUND"/>
			<static name="music_label" helper="music_box" font_id="0" alignment="lc" text_id="OPTIONS_MUSIC"/>
			<slider name="sound_volume" model="sound_track" toddler_model="sound_knob" min="0" max="100" cur="0"/>
			<slider name="music_volume" model="music_track" toddler_model="music_knob" min="0" max="100" cur="0"/>
			<checkbox name="full_screen" model="full_screen_check"/>
			<static name="full_screen_label" helper="full_screen_box" font_id="0" alignment="lc" text_id="OPTIONS_FULL_SCREEN"/>
			<button name="back_to_game" model="back_btn" select_sound="audio\game\button_select">
				<static name="label" helper="back_btn" font_id="0" alignment="cc" text_id="GAME_MENU_BACK"/>
			</button>
			<button name="help_button" model="help_btn" select_sound="audio\game\button_select">
				<static name="label" helper="help_btn" font_id="0" alignment="cc" text_id="GAME_MENU_HELP"/>
			</button>
			<button name="exit_to_menu" model="exit_btn" select_sound="audio\game\button_select">
				<static name="label" helper="exit_btn" font_id="0" alignment="cc" text_id="GAME_MENU_EXIT"/>
			</button>
		</form>
	</resource>
</resources>

<?xml version="1.0" encoding="UTF-8"?>
<!-- The profile list: six rows ("frame_0" to "frame_5") that show the
     players' names in name order, the current one marked; the slider
     "scroll" beside them for more players than rows; new, rename, delete
     and back. -->
<resources>
	<resource name="gui\windows\users_menu" type="form">
		<models>
			<model name="panel" quad="212 144 600 520" grow="462 359 100 50">
				<state name="appear" frames="0 1" speed="0.25"/>
				<state name="disappear" frames="1 1" speed="0.25"/>
			</model>
			<model name="title_box" quad="232 598 560 48"/>
			<model name="frame_0" quad="262 540 440 46" uv="0.5 0.5"/>
			<model name="frame_1" quad="262 488 440 46" uv="0.5 0.5"/>
			<model name="frame_2" quad="262 436 440 46" uv="0.5 0.5"/>
			<model name="frame_3" quad="262 384 440 46" uv="0.5 0.5"/>
			<model name="frame_4" quad="262 332 440 46" uv="0.5 0.5"/>
			<model name="frame_5" quad="262 280 440 46" uv="0.5 0.5"/>
			<model name="scroll_track" quad="722 280 32 306"/>
			<model name="scroll_knob" quad="722 280 32 32" uv="0.5 0.5" order="1"/>
			<model name="new" quad="232 164 130 56" uv="0.5 0.5" order="1"/>
			<model name="rename" quad="372 164 130 56" uv="0.5 0.5" order="1"/>
			<model name="delete" quad="512 164 130 56" uv="0.5 0.5" order="1"/>
			<model name="back_to_game" quad="652 164 130 56" uv="0.5 0.5" order="1"/>
		</models>
		<shaders>
			<shader name="panel" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="frame_0" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="frame_1" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="frame_2" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="frame_3" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="frame_4" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="frame_5" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="scroll_track" diffuse="textures\gradient"/>
			<shader name="scroll_knob" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="new" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="rename" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="delete" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="back_to_game" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="panel" model="panel" color="0.85 0.9 1 1"/>
			<static name="title" helper="title_box" font_id="2" alignment="cc" text_id="PROFILE_LIST_TITLE"/>
			<menuitem name="frame_0" model="frame_0" font_id="0" select_font_id="1" alignment="cc"/>
			<menuitem name="frame_1" model="frame_1" font_id="0" select_font_id="1" alignment="cc"/>
			<menuitem name="frame_2" model="frame_2" font_id="0" select_font_id="1" alignment="cc"/>
			<menuitem name="frame_3" model="frame_3" font_id="0" select_font_id="1" alignment="cc"/>
			<menuitem name="frame_4" model="frame_4" font_id="0" select_font_id="1" alignment="cc"/>
			<menuitem name="frame_5" model="frame_5" font_id="0" select_font_id="1" alignment="cc"/>
			<slider name="scroll" orientation="GUI_ORIENTATION_VERTICAL" model="scroll_track" toddler_model="scroll_knob" min="0" max="0" cur="0"/>
			<button name="new" model="new" select_sound="audio\game\button_select">
				<static name="label" helper="new" font_id="0" alignment="cc" text_id="PROFILE_NEW"/>
			</button>
			<button name="rename" model="rename" select_sound="audio\game\button_select">
				<static name="label" helper="rename" font_id="0" alignment="cc" text_id="PROFILE_RENAME"/>
			</button>
			<button name="delete" model="delete" select_sound="audio\game\button_select">
				<static name="label" helper="delete" font_id="0" alignment="cc" text_id="PROFILE_DELETE"/>
			</button>
			<button name="back_to_game" model="back_to_game" select_sound="audio\game\button_select">
				<static name="label" helper="back_to_game" font_id="0" alignment="cc" text_id="MENU_RETURN"/>
			</button>
		</form>
	</resource>
</resources>

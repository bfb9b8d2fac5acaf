<?xml version="1.0" encoding="UTF-8"?>
<!-- The shop's help on one goods: a picture per goods (marked "goods"), its
     title and its description, and the button that closes it. -->
<resources>
	<resource name="gui\windows\shop_help_window" type="form">
		<models>
			<model name="panel" quad="212 184 600 400" grow="462 359 100 50">
				<state name="appear" frames="0 1" speed="0.25"/>
				<state name="disappear" frames="1 1" speed="0.25"/>
			</model>
			<model name="title_box" quad="232 520 560 48"/>
			<model name="text_box" quad="232 290 560 100"/>
			<model name="crystals" quad="462 400 100 100" uv="0.25 0.5"/>
			<model name="scroll" quad="462 400 100 100" uv="0.25 0.5"/>
			<model name="coins" quad="462 400 100 100" uv="0.25 0.5"/>
			<model name="mana" quad="462 400 100 100" uv="0.25 0.5"/>
			<model name="clock" quad="462 400 100 100" uv="0.25 0.5"/>
			<model name="linear_explosion" quad="462 400 100 100" uv="0.25 0.5"/>
			<model name="point_explosion" quad="462 400 100 100" uv="0.25 0.5"/>
			<model name="color_discard" quad="462 400 100 100" uv="0.25 0.5"/>
			<model name="totem_time" quad="462 400 100 100" uv="0.25 0.5"/>
			<model name="totem_shuffle" quad="462 400 100 100" uv="0.25 0.5"/>
			<model name="totem_discard" quad="462 400 100 100" uv="0.25 0.5"/>
			<model name="totem_explosion" quad="462 400 100 100" uv="0.25 0.5"/>
			<model name="totem_bomb" quad="462 400 100 100" uv="0.25 0.5"/>
			<model name="back_to_game" quad="452 204 120 56" uv="0.5 0.5" order="1"/>
		</models>
		<shaders>
			<shader name="panel" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="crystals" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="scroll" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="coins" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="mana" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="clock" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="linear_explosion" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="point_explosion" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="color_discard" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_time" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_shuffle" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_discard" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_explosion" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_bomb" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="back_to_game" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="panel" model="panel"/>
			<static name="title_text" helper="title_box" font_id="1" alignment="cc" text=""/>
			<static name="text" helper="text_box" font_id="0" alignment="cc" text=""/>
			<window name="crystals" model="crystals" goods="true" visible="false"/>
			<window name="scroll" model="scroll" goods="true" visible="false"/>
			<window name="coins" model="coins" goods="true" visible="false"/>
			<window name="mana" model="mana" goods="true" visible="false"/>
			<window name="clock" model="clock" goods="true" visible="false"/>
			<window name="linear_explosion" model="linear_explosion" goods="true" visible="false"/>
			<window name="point_explosion" model="point_explosion" goods="true" visible="false"/>
			<window name="color_discard" model="color_discard" goods="true" visible="false"/>
			<window name="totem_time" model="totem_time" goods="true" visible="false"/>
			<window name="totem_shuffle" model="totem_shuffle" goods="true" visible="false"/>
			<window name="totem_discard" model="totem_discard" goods="true" visible="false"/>
			<window name="totem_explosion" model="totem_explosion" goods="true" visible="false"/>
			<window name="totem_bomb" model="totem_bomb" goods="true" visible="false"/>
			<button name="back_to_game" model="back_to_game" select_sound="audio\game\button_select">
				<static name="label" helper="back_to_game" font_id="1" alignment="cc" text_id="OK"/>
			</button>
		</form>
	</resource>
</resources>

<?xml version="1.0" encoding="UTF-8"?>
<!-- The shared ok box, centred on the 1024 x 768 screen. The panel grows in
     for a quarter of a second. A sequence of one frame ends at once, so the
     panel's "disappear" only holds it whole: the buttons' models, two like
     frames each, hold the box a quarter of a second as it goes, and it counts
     as open meanwhile. A static steps its helper itself, so the labels follow
     models of their own: a button's model as a helper would step twice a frame. "main_text_0" hands the lines that do not fit on to
     "main_text_1". -->
<resources>
	<resource name="gui\windows\ok_small_window" type="form">
		<models>
			<model name="panel" quad="262 259 500 250" grow="462 359 100 50">
				<state name="appear" frames="0 1" speed="0.25"/>
				<state name="disappear" frames="1 1" speed="0.25"/>
			</model>
			<model name="title_box" quad="282 449 460 44"/>
			<model name="main_1" quad="282 393 460 36"/>
			<model name="main_2" quad="282 357 460 36"/>
			<model name="ok" quad="432 279 160 56" grow="432 279 160 56" uv="0.5 0.5" order="1">
				<state name="disappear" frames="0 1" speed="0.25"/>
			</model>
			<model name="ok_label" quad="432 279 160 56"/>
		</models>
		<shaders>
			<shader name="panel" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="ok" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="panel" model="panel"/>
			<static name="title_text_0" helper="title_box" font_id="1" alignment="cc"/>
			<static name="main_text_0" link="true" helper="main_1" font_id="0" alignment="cc"/>
			<static name="main_text_1" link="true" helper="main_2" font_id="0" alignment="cc"/>
			<button name="ok" model="ok" select_sound="audio\game\button_select">
				<static name="label" helper="ok_label" font_id="1" alignment="cc" text_id="OK"/>
			</button>
		</form>
	</resource>
</resources>

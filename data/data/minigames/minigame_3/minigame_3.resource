<?xml version="1.0" encoding="UTF-8"?>
<!-- Mini-game 3: a lock of three boards in a field of 4 x 4 cells 100 units
     wide, its way out on the right of the second row. Each board's model is
     drawn where it stands and has one vertex frame per cell of its track,
     each moved a cell along it; its "main" state runs over those frames in
     1 s, so that duration x frame rate is the track's span exactly. Boards
     keep 12 units between them (touching boxes count as overlapping).
     Board 0 (the key board) leaves once board 2 has gone left and board 1
     down. -->
<resources>
	<resource name="minigames\minigame_3\minigame_3" type="form">
		<models>
			<model name="back" quad="0 0 1024 768"/>
			<model name="frame" quad="292 164 440 440"/>
			<model name="field" quad="312 184 400 400"/>
			<model name="exit" quad="712 390 20 88"/>
			<model name="board_0" quad="318 390 194 88" frames="3" slide="100 0">
				<state name="main" frames="0 2" speed="1"/>
			</model>
			<model name="board_1" quad="618 390 88 188" frames="3" slide="0 -100">
				<state name="main" frames="0 2" speed="1"/>
			</model>
			<model name="board_2" quad="418 190 188 88" frames="2" slide="100 0">
				<state name="main" frames="0 1" speed="1"/>
			</model>
			<model name="back_button" quad="852 24 150 56" uv="0.5 0.5" order="1"/>
		</models>
		<shaders>
			<shader name="back" diffuse="textures\backdrop"/>
			<shader name="frame" diffuse="textures\lock_board"/>
			<shader name="field" diffuse="textures\white"/>
			<shader name="exit" diffuse="textures\white"/>
			<shader name="board_0" diffuse="textures\lock_key"/>
			<shader name="board_1" diffuse="textures\lock_board"/>
			<shader name="board_2" diffuse="textures\lock_board"/>
			<shader name="back_button" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="back" model="back"/>
			<window name="frame" model="frame"/>
			<window name="field" model="field"/>
			<window name="exit" model="exit"/>
			<window name="board_0" model="board_0" pos="0"/>
			<window name="board_1" model="board_1" pos="0" vert="1"/>
			<window name="board_2" model="board_2" pos="1"/>
			<button name="back_button" model="back_button" select_sound="audio\game\button_select">
				<static name="label" helper="back_button" font_id="1" alignment="cc" text_id="MINIGAME_BACK"/>
			</button>
		</form>
	</resource>
</resources>

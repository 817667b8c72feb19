// A stand-alone .NET program that writes and reads saves with the standard BinaryFormatter, used to
// check that our streams are the ones a .NET peer (for example a cloud copy) writes and reads.
//   mono SavePeer.exe show FILE          prints every field of the save in FILE, one per line
//   mono SavePeer.exe write FILE current writes the sample save (50 aircraft, 10 campaigns, 20 theatres)
//   mono SavePeer.exe write FILE old     writes the sample save in the old layout (13, 3, 6)
using System;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable, TypeForwardedFrom(PeerBinder.Library)]
public class PLANESAVE {
  public int state;
  public long finishTime;
  public int[] upgradeState;
  public int[] upgradeStage;
  public long[] upgradeTime;
}

[Serializable, TypeForwardedFrom(PeerBinder.Library)]
public class CAMPAIGNSAVE {
  public int[] missionState;
}

[Serializable, TypeForwardedFrom(PeerBinder.Library)]
public class GAMESAVE {
  public long funds;
  public long diamonds;
  public int fuel;
  public long fuelTime;
  public PLANESAVE[] planeSave;
  public CAMPAIGNSAVE[] campaignSave;
  public int[] sceneUnlock;
  public bool isAds;
  public long planeKills;
  public long shipKills;
  public long carKills;
  public long buildingKills;
  public long totalDeath;
  public long missionStarts;
  public long missionCompletes;
  public long missionFails;
  public long maxSurvivalWaves;
  public long maxSurvivalKills;
  public long totalSurvivalWaves;
  public long totalSurvivalKills;
  public double totalPlayTime;
  public double totalDistance;
  public long totalFundsEarned;
  public long totalFundsBuy;
  public long totalFundsSpent;
  public long totalGoldEarned;
  public long totalGoldBuy;
  public long totalGoldSpent;
  public float totalPercent;
}

// Writes the records under a 20-character library name and reads them whatever library the
// stream names, as the game's own reader does.
sealed class PeerBinder : SerializationBinder {
  public const string Library = "SavePeer.Records.v20";
  public override Type BindToType(string assemblyName, string typeName) {
    Type t = Assembly.GetExecutingAssembly().GetType(typeName);
    if (t == null) t = Type.GetType(typeName + ", " + assemblyName);
    return t;
  }
}

static class SavePeer {
  // The sample values; the game's interop test computes the same ones.
  static GAMESAVE Sample(int planes, int campaigns, int theatres) {
    var s = new GAMESAVE();
    s.funds = 1234567890123L; s.diamonds = 4321; s.fuel = 7; s.fuelTime = 638000000000000000L;
    s.isAds = false;
    s.planeKills = 101; s.shipKills = 102; s.carKills = 103; s.buildingKills = 104; s.totalDeath = 105;
    s.missionStarts = 106; s.missionCompletes = 107; s.missionFails = 108; s.maxSurvivalWaves = 109;
    s.maxSurvivalKills = 110; s.totalSurvivalWaves = 111; s.totalSurvivalKills = 112;
    s.totalPlayTime = 3600.25; s.totalDistance = 987.5;
    s.totalFundsEarned = 113; s.totalFundsBuy = 114; s.totalFundsSpent = 115;
    s.totalGoldEarned = 116; s.totalGoldBuy = 117; s.totalGoldSpent = 118; s.totalPercent = 42.5f;
    s.planeSave = new PLANESAVE[planes];
    for (int i = 0; i < planes; i++) {
      var p = new PLANESAVE();
      p.state = i % 3;
      p.finishTime = p.state == 2 ? 638000000000000000L + i : 0;
      p.upgradeState = new int[4]; p.upgradeStage = new int[4]; p.upgradeTime = new long[4];
      for (int j = 0; j < 4; j++) {
        p.upgradeState[j] = (i + j) % 4 == 0 ? 2 : 0;
        p.upgradeStage[j] = (i + j) % 6;
        p.upgradeTime[j] = p.upgradeState[j] == 2 ? 638000000000001000L + i * 4 + j : 0;
      }
      s.planeSave[i] = p;
    }
    s.campaignSave = new CAMPAIGNSAVE[campaigns];
    for (int c = 0; c < campaigns; c++) {
      var cs = new CAMPAIGNSAVE();
      cs.missionState = new int[c == 0 ? 10 : 20];
      for (int m = 0; m < cs.missionState.Length; m++) cs.missionState[m] = (c + m) % 3 - 1;
      s.campaignSave[c] = cs;
    }
    s.sceneUnlock = new int[theatres];
    for (int k = 0; k < theatres; k++) s.sceneUnlock[k] = k % 2 == 0 ? 1 : 0;
    return s;
  }

  static string Join<T>(T[] a) {
    var parts = new string[a.Length];
    for (int i = 0; i < a.Length; i++) parts[i] = Convert.ToString(a[i], CultureInfo.InvariantCulture);
    return string.Join(",", parts);
  }

  static void Show(GAMESAVE s, TextWriter o) {
    foreach (FieldInfo f in typeof(GAMESAVE).GetFields()) {
      object v = f.GetValue(s);
      if (v is PLANESAVE[] ps) {
        for (int i = 0; i < ps.Length; i++) {
          o.WriteLine("planeSave[{0}].state={1}", i, ps[i].state);
          o.WriteLine("planeSave[{0}].finishTime={1}", i, ps[i].finishTime);
          o.WriteLine("planeSave[{0}].upgradeState={1}", i, Join(ps[i].upgradeState));
          o.WriteLine("planeSave[{0}].upgradeStage={1}", i, Join(ps[i].upgradeStage));
          o.WriteLine("planeSave[{0}].upgradeTime={1}", i, Join(ps[i].upgradeTime));
        }
      } else if (v is CAMPAIGNSAVE[] cs) {
        for (int c = 0; c < cs.Length; c++) o.WriteLine("campaignSave[{0}].missionState={1}", c, Join(cs[c].missionState));
      } else if (v is int[] a) {
        o.WriteLine("{0}={1}", f.Name, Join(a));
      } else if (v is bool b) {
        o.WriteLine("{0}={1}", f.Name, b ? "true" : "false");
      } else if (v is double d) {
        o.WriteLine("{0}={1}", f.Name, d.ToString("R", CultureInfo.InvariantCulture));
      } else if (v is float x) {
        o.WriteLine("{0}={1}", f.Name, x.ToString("R", CultureInfo.InvariantCulture));
      } else {
        o.WriteLine("{0}={1}", f.Name, Convert.ToString(v, CultureInfo.InvariantCulture));
      }
    }
  }

  static int Main(string[] args) {
    var formatter = new BinaryFormatter();
    formatter.Binder = new PeerBinder();
    try {
      if (args.Length == 2 && args[0] == "show") {
        using (var file = File.OpenRead(args[1])) {
          object root = formatter.Deserialize(file);
          var save = root as GAMESAVE;
          if (save == null) { Console.Error.WriteLine("root is not a GAMESAVE"); return 2; }
          var o = new StringWriter(); o.NewLine = "\n";
          Show(save, o);
          Console.Out.Write(o.ToString());
        }
        return 0;
      }
      if (args.Length == 3 && args[0] == "write" && (args[2] == "current" || args[2] == "old")) {
        GAMESAVE s = args[2] == "current" ? Sample(50, 10, 20) : Sample(13, 3, 6);
        using (var file = File.Create(args[1])) formatter.Serialize(file, s);
        return 0;
      }
    } catch (Exception e) {
      Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
      return 2;
    }
    Console.Error.WriteLine("usage: SavePeer.exe show FILE | write FILE current|old");
    return 1;
  }
}

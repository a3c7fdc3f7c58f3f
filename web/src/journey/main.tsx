import '../platform/security/withoutEval.ts'
import '../index.css'
import { runStartup } from '../app/startup.ts'
import { exposeJourneyHandles } from './journeyHandles.ts'
import { JourneyScreen } from './JourneyScreen.tsx'
import { installJourneyHost } from './journeyHost.ts'
import { applyJourneyServiceAddress } from './journeyServiceAddress.ts'

// The journey build's entry (vite.config.ts puts it in index.html): the
// stand-in host when a journey asks for one, the service address, then the
// application, able to mount one screen.
async function startJourneyPage(): Promise<void> {
  const hostPrints = installJourneyHost()
  await applyJourneyServiceAddress()
  exposeJourneyHandles(hostPrints)
  await runStartup(JourneyScreen)
}

void startJourneyPage()

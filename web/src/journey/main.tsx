import '../index.css'
import { runStartup } from '../app/startup.ts'
import { exposeJourneyHandles } from './journeyHandles.ts'
import { JourneyScreen } from './JourneyScreen.tsx'
import { applyJourneyServiceAddress } from './journeyServiceAddress.ts'

// The journey build's entry (vite.config.ts puts it in index.html): the
// service address first, then the application, able to mount one screen.
async function startJourneyPage(): Promise<void> {
  await applyJourneyServiceAddress()
  exposeJourneyHandles()
  await runStartup(JourneyScreen)
}

void startJourneyPage()

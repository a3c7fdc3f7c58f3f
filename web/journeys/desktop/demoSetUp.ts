import { DemoBusinessId } from '../fakeService/demoBusiness.ts'
import { clickWhere, fill, press, waitForText } from './pageActions.ts'
import { waitFor, type Session } from './webDriver.ts'

// A new device's set-up for the demonstration business: its id entered, one
// of its outlets chosen, up to its sign-in.
export async function setUpDemoDevice(session: Session, outlet = 'Demo Outlet'): Promise<void> {
  // Its form, not the greeting: the shell's banner greets likewise while a restart reloads the page.
  await waitFor(() => session.execute<boolean>('return !!document.querySelector("input[placeholder=\'Business ID\']")'), Boolean, 'the business entry')
  await fill(session, 'Business ID', DemoBusinessId)
  await press(session, 'Continue')
  await waitForText(session, 'Select Your Outlet')
  await clickWhere(session, 'button', outlet, `the outlet ${outlet}`)
  await press(session, 'Select Outlet')
  await waitForText(session, 'Sign in to Quillmar Demo Shop')
}

import { describe, expect, it } from 'vitest'
import { PrintFailureTexts } from '../../test/hostContract.ts'
import { printProblem } from './printProblem.ts'

// What a cashier reads, and the host's own text beside it.
describe('printing failures in plain words', () => {
  it.each(PrintFailureTexts.map((failure) => [failure.text, failure] as const))('"%s" is told without the host\'s words', (_text, failure) => {
    const message = failure.match === 'prefix' ? `${failure.text}Access is denied. (os error 5)` : failure.text
    const problem = printProblem(new Error(message))
    expect(problem.details).toBe(message)
    expect(problem.text).not.toContain(failure.text.trim())
    expect(problem.text).not.toMatch(/os error|Windows|WebView|ESC\/POS|raster/i)
  })

  it.each([
    {
      host: 'Enumerate Windows printers: Cannot reach the print spooler at localhost: Connection refused (os error 111)',
      text: "No print service is running on this computer, so nothing can be printed. Start the computer's printing service (CUPS), or ask whoever looks after this computer.",
    },
    { host: 'The print spooler did not answer within 15 seconds', text: 'The print service on this computer is not answering. Wait a moment and try again; if it keeps happening, restart the computer.' },
    { host: 'The selected printer is unavailable or offline', text: 'The printer is not available. Check that it is switched on, connected and has paper, then try again.' },
    { host: 'WebView2 direct printing timed out after 20 seconds', text: 'The printer did not confirm the print. Look whether it printed before trying again, so nothing is printed twice.' },
    { host: 'Enumerate Windows printers: Permission denied', text: 'The printers of this computer could not be listed.' },
    { host: 'Open ESC/POS printer: no queue', text: 'The print did not go through. Check the printer and its queue, then try again.' },
  ])('$host', ({ host, text }) => {
    expect(printProblem(host)).toEqual({ text, details: host })
  })
})

import { readdir, readFile } from 'node:fs/promises'
import type { Driver } from './webDriver.ts'
import { waitFor } from './webDriver.ts'

export async function childrenOf(parent: number): Promise<number[]> {
  const children: number[] = []
  for (const entry of await readdir('/proc')) {
    if (!/^\d+$/.test(entry)) continue
    const stat = await readFile(`/proc/${entry}/stat`, 'utf8').catch(() => '')
    // The parent id is the second field after the command's closing parenthesis.
    const [state, ppid] = stat.slice(stat.lastIndexOf(')') + 2).split(' ')
    if (Number(ppid) === parent && state !== 'Z') children.push(Number(entry))
  }
  return children
}

// Ends the programs the driver started as a power cut would: no shutdown, no last writes.
export async function killPrograms(driver: Driver): Promise<void> {
  const programs = await childrenOf(driver.pid)
  for (const pid of programs) process.kill(pid, 'SIGKILL')
  await waitFor(
    async () => (await childrenOf(driver.pid)).filter((pid) => programs.includes(pid)),
    (left) => left.length === 0,
    'the killed program to go',
  )
}

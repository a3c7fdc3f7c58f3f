import type { Locator } from 'playwright-core'

const settled = (wait: Promise<unknown>): Promise<void> => wait.then(
  () => undefined,
  () => undefined,
)

// After a write whose reply was cut: either the browser sent it again on its
// own and `answered` comes, or `place` offers "Retry", saying it will not
// record twice (looked at by `look` before it is pressed), and then `answered` comes.
export async function retryIfOffered(place: Locator, answered: () => Promise<unknown>, look?: () => Promise<unknown>): Promise<void> {
  const retry = place.getByRole('button', { name: 'Retry' })
  await Promise.race([settled(retry.waitFor()), settled(answered())])
  if (await retry.isVisible()) {
    await place.getByText('pressing it will not record it twice', { exact: false }).waitFor()
    await look?.()
    await retry.click()
  }
  await answered()
}

// Resolves once the browser has drawn the frame in progress, so work the
// cashier does not see (a copy to the device, a log line) does not hold the
// screen back; at the latest after `atMostMs`, as a hidden window draws no
// frames. It never fails: a write waiting on it must still happen.
export function afterPaint(atMostMs = 100): Promise<void> {
  return new Promise((resolve) => {
    const timer = setTimeout(resolve, atMostMs)
    if (typeof requestAnimationFrame !== 'function') return
    requestAnimationFrame(() => {
      setTimeout(() => {
        clearTimeout(timer)
        resolve()
      }, 0)
    })
  })
}

import { TelemetryLogger } from '../../platform/telemetry/telemetryLogger.ts'

const PixelsPerMm = 96 / 25.4
const LoadWaitMs = 500

function hiddenFrame(style: Record<string, string>): HTMLIFrameElement {
  const frame = document.createElement('iframe')
  frame.setAttribute('aria-hidden', 'true')
  frame.tabIndex = -1
  Object.assign(frame.style, { position: 'fixed', border: '0', pointerEvents: 'none', ...style })
  return frame
}


// Runs once, on the frame's load or after the wait, whichever comes first.
function onceLoaded(frame: HTMLIFrameElement, run: () => void): void {
  let ran = false
  const once = (): void => {
    if (ran) return
    ran = true
    run()
  }
  frame.addEventListener('load', once, { once: true })
  setTimeout(() => {
    if (frame.isConnected) once()
  }, LoadWaitMs)
}

// Measures a variable-height document in the browser and writes the height into its page rule.
export function injectMeasuredPageHeight(html: string, operationId: string, minimumHeightMm = 0): Promise<string> {
  const started = performance.now()
  const sized = /@page\s*\{[^}]*?size:\s*([\d.]+)mm/i.exec(html)
  const widthMm = sized ? Number(sized[1]) : 80
  return new Promise((resolve) => {
    const frame = hiddenFrame({ left: '-9999px', top: '-9999px', width: `${String(Math.round(widthMm * PixelsPerMm))}px`, height: '1px', opacity: '0' })
    try {
      frame.srcdoc = html
      document.body.appendChild(frame)
      onceLoaded(frame, () => {
        try {
          const body = frame.contentDocument?.body
          if (!body) {
            resolve(html)
            return
          }
          const heightMm = Math.max(Math.ceil(body.scrollHeight / PixelsPerMm) + 2, minimumHeightMm)
          const token = new RegExp(`(@page\\s*\\{[^}]*?size:\\s*${widthMm.toString().replace('.', '\\.')}mm\\s+)(\\S+?)(?=[\\s;}])`, 'i')
          const measured = html.replace(token, `$1${String(heightMm)}mm`)
          TelemetryLogger.info('print.measure.completed', 'Print document height measured', {
            operationId,
            widthMm,
            heightMm,
            durationMs: Math.round(performance.now() - started),
          })
          resolve(measured)
        } catch (error) {
          TelemetryLogger.warning('print.measure.failed', 'Print document measurement failed', { operationId, error: String(error) })
          resolve(html)
        } finally {
          frame.remove()
        }
      })
    } catch (error) {
      TelemetryLogger.warning('print.measure.failed', 'Print document measurement failed', { operationId, error: String(error) })
      frame.remove()
      resolve(html)
    }
  })
}

const RasterWaitMs = 3000
const RasterPollMs = 50
const RemoveAfterMs = 1000

// Prints through the browser's own dialog from an invisible frame.
export function printThroughBrowserDialog(html: string): Promise<{ status: 'printed'; provider: 'browser-dialog' }> {
  const started = Date.now()
  return new Promise((resolve, reject) => {
    const frame = hiddenFrame({ right: '0', bottom: '0', width: '1px', height: '1px', opacity: '0' })
    const fail = (error: unknown): void => {
      frame.remove()
      reject(error instanceof Error ? error : new Error('The browser print dialog could not be opened'))
    }
    try {
      frame.srcdoc = html
      document.body.appendChild(frame)
      const print = (): void => {
        try {
          const view = frame.contentWindow
          if (!view) throw new Error('The print frame is not available')
          const rasterReady = (view as unknown as { __quillmarRasterReady?: unknown }).__quillmarRasterReady
          if (rasterReady === false && Date.now() - started < RasterWaitMs) {
            setTimeout(print, RasterPollMs)
            return
          }
          view.focus()
          view.print()
          setTimeout(() => {
            frame.remove()
            resolve({ status: 'printed', provider: 'browser-dialog' })
          }, RemoveAfterMs)
        } catch (error) {
          fail(error)
        }
      }
      onceLoaded(frame, print)
    } catch (error) {
      fail(error)
    }
  })
}

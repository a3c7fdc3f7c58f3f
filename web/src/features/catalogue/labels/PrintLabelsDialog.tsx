import { useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react'
import { ArrowDown, ArrowUp } from 'lucide-react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button, IconButton } from '../../../kit/Button.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { PreviewFrame } from '../../../kit/PreviewFrame.tsx'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { createOperationId } from '../../../platform/telemetry/operationId.ts'
import { TelemetryLogger } from '../../../platform/telemetry/telemetryLogger.ts'
import { wholeOrCents, plural } from '../../../shared/format/formatters.ts'
import { PrintDispatcher } from '../../../shared/printing/printDispatcher.ts'
import { labelDocument, type LabelContent } from './labelDocument.ts'
import { copiesOf, FieldNames, gapBelow, labelMetrics, LabelSizes, labelSize } from './labelMetrics.ts'
import { labelPrice, loadLabelPrices, offeredProfiles, pricingUnavailableText, unpricedCount, type LabelProduct, type LoadedPrices } from './labelPrices.ts'
import { LabelTypes, readLabelSettings, readLabelType, writeLabelSettings, writeLabelType, type LabelField, type LabelSettings, type LabelType } from './labelSettings.ts'

export const UnsupportedPrintText = 'Printing is unavailable on this device.'
const PxPerMm = 3.7795
const PreviewPx = 260

const SizeLimits: Readonly<Record<LabelField, { key: 'fontBiz' | 'fontName' | 'fontPrice' | 'fontBarH'; min: number; max: number; unit: string }>> = {
  store: { key: 'fontBiz', min: 4, max: 20, unit: 'pt' },
  name: { key: 'fontName', min: 4, max: 40, unit: 'pt' },
  price: { key: 'fontPrice', min: 6, max: 72, unit: 'pt' },
  barcode: { key: 'fontBarH', min: 5, max: 100, unit: 'mm' },
}

const includeKey = { store: 'includeStore', name: 'includeName', price: 'includePrice', barcode: 'includeCode' } as const

export interface PrintLabelsDialogProps {
  isOpen: boolean
  onClose: () => void
  products: readonly LabelProduct[]
}

export function PrintLabelsDialog({ isOpen, onClose, products }: PrintLabelsDialogProps) {
  const { formatCurrency, settings: business } = useSettings()
  const [type, setType] = useState<LabelType>(readLabelType)
  const [settings, setSettings] = useState<LabelSettings>(() => readLabelSettings(readLabelType()))
  const [loaded, setLoaded] = useState<{ chosen: string; prices: Map<number, LoadedPrices> } | null>(null)
  const [printing, setPrinting] = useState(false)
  const [error, setError] = useState<string | null>(null)

  // The prices load again only when other products are chosen.
  const chosen = products.map((product) => product.id).join(',')
  const latest = useRef(products)
  useLayoutEffect(() => {
    latest.current = products
  })
  useEffect(() => {
    if (!isOpen || chosen === '') return
    let current = true
    void loadLabelPrices(latest.current).then((prices) => {
      if (current) setLoaded({ chosen, prices })
    })
    return () => {
      current = false
    }
  }, [isOpen, chosen])

  const prices = loaded?.chosen === chosen ? loaded.prices : null
  const update = (patch: Partial<LabelSettings>) => {
    const next = { ...settings, ...patch }
    setSettings(next)
    writeLabelSettings(type, next)
  }
  const profiles = useMemo(() => (prices ? offeredProfiles(prices) : []), [prices])
  // A chosen profile that none of the products has falls back to retail, and is saved so.
  const fallsBack = prices !== null && settings.priceField !== 'retail' && !profiles.some((profile) => `profile-${String(profile.profileId)}` === settings.priceField)
  const shown: LabelSettings = fallsBack ? { ...settings, priceField: 'retail' } : settings
  useEffect(() => {
    if (fallsBack) writeLabelSettings(type, { ...settings, priceField: 'retail' })
  }, [fallsBack, type, settings])

  if (!isOpen || products.length === 0) return null
  const storeName = typeof business.storeName === 'string' ? business.storeName : ''
  const priced = prices ?? new Map<number, LoadedPrices>()
  const unpriced = prices === null ? 0 : unpricedCount(products, shown.priceField, priced)
  const loading = prices === null
  const size = labelSize(settings)
  const contentOf = (product: LabelProduct): LabelContent => {
    const price = labelPrice(product, shown.priceField, priced)
    return { store: storeName, name: product.description, price: price === null ? null : wholeOrCents(price, formatCurrency), code: product.code }
  }
  const copies = copiesOf(settings.quantity)
  const labelCount = products.length * copies

  const print = async () => {
    if (size === null || loading || unpriced > 0 || printing) return
    const document = labelDocument(products.map(contentOf), type, settings, size.width, size.height, copies)
    const operationId = createOperationId('label-print')
    const receipt = settings.printerPurpose === 'receipt'
    setPrinting(true)
    setError(null)
    try {
      const reply = await PrintDispatcher.printHtml({
        html: document.html,
        purpose: settings.printerPurpose,
        operationId,
        mediaOverride: receipt ? { heightMm: size.height } : { widthMm: size.width, heightMm: size.height },
        measureVariableHeight: size.height === null,
        forcePortraitMedia: receipt,
      })
      if (reply.status === 'unsupported') throw new Error(UnsupportedPrintText)
      onClose()
    } catch (failure) {
      const message = failure instanceof Error ? failure.message : String(failure)
      TelemetryLogger.error('label.print.failed', 'Label printing failed', { operationId, products: products.length, labels: document.labels, error: message })
      setError(`Failed to print labels: ${message}`)
    } finally {
      setPrinting(false)
    }
  }

  const metrics = labelMetrics(type, size?.width ?? 72, size?.height ?? null, settings)
  const preview = size === null ? null : labelDocument([contentOf(products[0])], type, settings, size.width, size.height, 1)
  const previewScale = size === null ? 1 : Math.min(1, PreviewPx / (size.width * PxPerMm))
  const order = settings.labelOrder
  const move = (index: number, by: number) => {
    const next = [...order]
    const [field] = next.splice(index, 1)
    next.splice(index + by, 0, field)
    update({ labelOrder: next })
  }

  return (
    <Modal
      open
      onClose={onClose}
      title={`Print Labels — ${plural(products.length, 'product')}`}
      width="xl"
      closable={!printing}
      footer={
        <>
          <Button onClick={onClose} disabled={printing}>
            Cancel
          </Button>
          <Button variant="primary" onClick={() => void print()} disabled={loading || unpriced > 0 || printing || size === null}>
            {loading ? 'Loading prices…' : printing ? 'Printing…' : `Print ${plural(labelCount, 'label')}`}
          </Button>
        </>
      }
    >
      <div className="labels-dialog">
        <div className="labels-settings">
          {error && <Alert tone="danger">{error}</Alert>}
          {unpriced > 0 && <Alert tone="warning">{pricingUnavailableText(unpriced)}</Alert>}
          <fieldset>
            <legend>Label Type</legend>
            {LabelTypes.map((entry) => (
              <label key={entry.id}>
                <input
                  type="radio"
                  name="label-type"
                  checked={type === entry.id}
                  onChange={() => {
                    setType(entry.id)
                    writeLabelType(entry.id)
                    setSettings(readLabelSettings(entry.id))
                  }}
                />
                {entry.label} <span className="catalogue-sub">{entry.hint}</span>
              </label>
            ))}
          </fieldset>
          <fieldset>
            <legend>Configured printer</legend>
            <label>
              <input type="radio" name="label-printer" checked={settings.printerPurpose === 'label'} onChange={() => { update({ printerPurpose: 'label' }) }} />
              Barcode / label printer
            </label>
            <label>
              <input type="radio" name="label-printer" checked={settings.printerPurpose === 'receipt'} onChange={() => { update({ printerPurpose: 'receipt' }) }} />
              Receipt printer
            </label>
            <p className="catalogue-sub">Uses the printer configured for this profile in Settings.</p>
          </fieldset>
          <fieldset>
            <legend>Include on label</legend>
            {(['store', 'name', 'barcode', 'price'] as const).map((field) => (
              <Checkbox key={field} checked={settings[includeKey[field]]} onChange={(event) => { update({ [includeKey[field]]: event.target.checked }) }} label={field === 'store' ? 'Store Name' : field === 'name' ? 'Product Name' : field === 'barcode' ? 'Barcode & Code' : 'Price'} />
            ))}
            <select aria-label="Price to print" value={shown.priceField} onChange={(event) => { update({ priceField: event.target.value }) }}>
              <option value="retail">Retail Price</option>
              {profiles.map((profile) => (
                <option key={profile.profileId} value={`profile-${String(profile.profileId)}`}>
                  {profile.description}
                </option>
              ))}
            </select>
          </fieldset>
          <fieldset>
            <legend>Order, Sizes &amp; Spacing</legend>
            <p className="catalogue-sub">drag to reorder · barcode size is bar height</p>
            {order.map((field, index) => {
              const limit = SizeLimits[field]
              const last = index === order.length - 1
              return (
                <div key={field} className="labels-order-row">
                  <span>{FieldNames[field]}</span>
                  <IconButton size="sm" icon={<ArrowUp size={14} />} label={`Move ${FieldNames[field]} up`} disabled={index === 0} onClick={() => { move(index, -1) }} />
                  <IconButton size="sm" icon={<ArrowDown size={14} />} label={`Move ${FieldNames[field]} down`} disabled={last} onClick={() => { move(index, 1) }} />
                  <input aria-label={`${FieldNames[field]} size`} type="number" min={limit.min} max={limit.max} placeholder="auto" value={settings[limit.key]} onChange={(event) => { update({ [limit.key]: event.target.value }) }} />
                  <span className="catalogue-sub">{limit.unit}</span>
                  <input
                    aria-label={last ? `Space under ${FieldNames[field]}, at the bottom of the label` : `Space between ${FieldNames[field]} and the field after it`}
                    title={last ? `Space under ${FieldNames[field]}, at the bottom of the label` : `Space between ${FieldNames[field]} and the field after it`}
                    type="number"
                    min={0}
                    max={50}
                    step={0.5}
                    placeholder={String(gapBelow('', last, metrics.paddingMm))}
                    value={settings.gaps[field]}
                    onChange={(event) => { update({ gaps: { ...settings.gaps, [field]: event.target.value } }) }}
                  />
                </div>
              )
            })}
          </fieldset>
          <fieldset>
            <legend>Text Alignment</legend>
            {(
              [
                ['left', 'Left edge — all start from left'],
                ['center', 'Centered — balanced within label'],
                ['right', 'Right edge — all aligned to right'],
              ] as const
            ).map(([value, text]) => (
              <label key={value}>
                <input type="radio" name="label-align" checked={settings.labelAlign === value} onChange={() => { update({ labelAlign: value }) }} />
                {text}
              </label>
            ))}
          </fieldset>
          <fieldset>
            <legend>Label size</legend>
            <select aria-label="Label size" value={settings.sizeId} onChange={(event) => { update({ sizeId: event.target.value as LabelSettings['sizeId'] }) }}>
              {LabelSizes.map((entry) => (
                <option key={entry.id} value={entry.id}>{`${entry.label} — ${entry.desc}`}</option>
              ))}
            </select>
            {settings.sizeId === 'custom' && (
              <div className="labels-custom">
                <input aria-label="Width mm" placeholder="Width mm" type="number" value={settings.customW} onChange={(event) => { update({ customW: event.target.value }) }} />
                <input aria-label="Height mm (optional)" placeholder="Height mm (optional)" type="number" value={settings.customH} onChange={(event) => { update({ customH: event.target.value }) }} />
              </div>
            )}
          </fieldset>
          <label className="labels-copies">
            Copies per product
            <input type="number" min={1} max={100} value={settings.quantity} onChange={(event) => { update({ quantity: event.target.value }) }} />
          </label>
        </div>
        <div className="labels-preview">
          <h3>Preview</h3>
          {preview && size && (
            <div className="labels-preview-frame" style={{ width: `${String(PreviewPx)}px`, height: `${String(Math.round((size.height ?? 40) * PxPerMm * previewScale))}px` }}>
              <PreviewFrame
                title="Label preview"
                document={labelPrice(products[0], shown.priceField, priced) === null && settings.includePrice ? preview.html.replace('<body>', '<body><div style="padding:4px;font:12px Arial">Price unavailable</div>') : preview.html}
                style={{ width: `${String(size.width * PxPerMm)}px`, height: `${String((size.height ?? 40) * PxPerMm)}px`, transform: `scale(${String(previewScale)})`, transformOrigin: 'top left', border: 0, background: '#fff' }}
              />
            </div>
          )}
          <p>{products[0].description}</p>
          {products.length > 1 && <p className="catalogue-sub">{`+${String(products.length - 1)} more product${products.length === 2 ? '' : 's'}`}</p>}
        </div>
      </div>
    </Modal>
  )
}

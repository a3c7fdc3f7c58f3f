import { useState } from 'react'
import { RefreshCw, Trash2 } from 'lucide-react'
import { Alert } from '../../kit/Alert.tsx'
import { AttributeDialog } from './AttributeDialog.tsx'
import { Badge } from '../../kit/Badge.tsx'
import { Button, IconButton } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { Input, TextField } from '../../kit/Field.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { Table, TableHead } from '../../kit/Table.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { useBrand, useNextProductCode, useVariantWrites } from './brandQueries.ts'
import type { BrandDetail } from './brandRecords.ts'
import { VariantFlags, type VariantFlag } from './brandService.ts'
import { ChoiceField } from './ChoiceField.tsx'
import { InlineCreateDialog, type InlineKind } from './InlineCreateDialog.tsx'
import { generateProductCode } from './productCode.ts'
import { useClassification } from './productQueries.ts'
import { useTagDetails } from './tagQueries.ts'
import type { TagWithItems } from './tagRecords.ts'
import { allPricingPrice, applyToAll, combinations, FlagLabels, validateBrand, variantRows, withRowPricing, type AllPricing, type BrandErrors, type VariantRow } from './variantPlan.ts'
import { isolatedText } from '../../kit/isolatedText.ts'
import { Checkbox } from '../../kit/Checkbox.tsx'

const Steps = ['Select Attributes', 'Review Variants', 'Set Pricing'] as const

interface BrandValues {
  code: string
  description: string
  manufacturerId: string
  categoryId: string
  unit: string
  flags: Partial<Record<VariantFlag, boolean>>
}

// An existing brand's fields, with the unit and flags of its first variant.
const valuesOfBrand = (brand: BrandDetail): BrandValues => {
  const first = brand.variants.at(0)
  return {
    code: brand.code,
    description: brand.description,
    manufacturerId: String(brand.manufacturerId),
    categoryId: String(brand.categoryId),
    unit: first?.unit || 'PCS',
    flags: Object.fromEntries(VariantFlags.map((flag) => [flag, first?.[flag] ?? false])),
  }
}

const chosenTags = (tags: readonly TagWithItems[], selected: ReadonlyMap<number, readonly number[]>) =>
  tags.map((tag) => ({ id: tag.id, items: tag.items.filter((item) => selected.get(tag.id)?.includes(item.id)) }))

const amount = (value: string): number => (Number.isFinite(Number(value)) ? Number(value) : 0)

function OptionAdder({ tagId, onAdded }: { tagId: number; onAdded: (itemId: number) => void }) {
  const [text, setText] = useState('')
  const writes = useVariantWrites()
  const flight = useSingleFlight()
  const add = async () => {
    if (text.trim() === '') return
    const outcome = await flight.start({ run: () => writes.addOption.mutateAsync({ tagId, description: text.trim() }), success: () => '', failure: 'Failed to add option' }, { quiet: true })
    if (outcome.kind === 'failed') showToast(outcome.message, 'error')
    if (outcome.kind === 'done' && outcome.result !== null) {
      setText('')
      onAdded(outcome.result)
    }
  }
  return (
    <div className="catalogue-ratio">
      <Input
        aria-label="New option"
        placeholder="New option"
        value={text}
        onChange={(event) => { setText(event.target.value) }}
        onKeyDown={(event) => {
          if (event.key === 'Enter') {
            event.preventDefault()
            void add()
          }
        }}
      />
      <Button size="sm" busy={flight.busy} onClick={() => void add()}>
        Add
      </Button>
    </div>
  )
}

// The variant wizard: a new brand with one product per combination of the
// chosen attribute items, or the missing combinations added to a brand.
export function VariantWizard({ brandId, onDone }: { brandId: number | null; onDone: (brandId: number | null) => void }) {
  const existing = useBrand(brandId ?? 0)
  if (brandId !== null && existing.isLoading) return <StateMessage kind="empty" title="Loading brand…" />
  if (brandId !== null && !existing.data) return <StateMessage kind="failed" title={describeError(existing.error, 'Failed to load brand')} />
  return <WizardSteps brand={existing.data ?? null} onDone={onDone} />
}

function WizardSteps({ brand, onDone }: { brand: BrandDetail | null; onDone: (brandId: number | null) => void }) {
  const { getSetting } = useSettings()
  const rounding = Number(getSetting('ProfilePriceRounding') ?? 0) || 0
  const nextCode = useNextProductCode(brand === null)
  const tagChoices = useTagDetails()
  const categories = useClassification('categories')
  const manufacturers = useClassification('manufacturers')
  const writes = useVariantWrites()
  const flight = useSingleFlight()
  const [step, setStep] = useState(0)
  const [entered, setValues] = useState<BrandValues>(brand ? valuesOfBrand(brand) : { code: '', description: '', manufacturerId: '', categoryId: '', unit: 'PCS', flags: {} })
  // A new brand's code is the service's next code until the user types one.
  const [codeTyped, setCodeTyped] = useState(false)
  const values = brand || codeTyped ? entered : { ...entered, code: nextCode.data ?? '' }
  const [errors, setErrors] = useState<BrandErrors>({})
  const [selected, setSelected] = useState<ReadonlyMap<number, readonly number[]>>(new Map())
  const [rows, setRows] = useState<VariantRow[]>([])
  const [builtFor, setBuiltFor] = useState<string | null>(null)
  // An existing brand's new codes start from a freshly generated product code.
  const [prefix, setPrefix] = useState(() => (brand ? generateProductCode() : ''))
  const [all, setAll] = useState<AllPricing>({ cost: '', markup: '', price: '' })
  const [adding, setAdding] = useState<InlineKind | null>(null)
  const [creatingAttribute, setCreatingAttribute] = useState(false)
  const [failure, setFailure] = useState<string | null>(null)

  const existingPairs = brand?.variants.map((variant) => variant.tagPairs) ?? []
  const chosen = chosenTags(tagChoices.tags, selected)
  const selectionKey = JSON.stringify(chosen)
  const anySelected = chosen.some((tag) => tag.items.length > 0)
  const set = (patch: Partial<BrandValues>) => {
    if (patch.code !== undefined) setCodeTyped(true)
    setValues({ ...values, ...patch })
  }
  const toggle = (tagId: number, itemId: number) => {
    setSelected((current) => {
      const next = new Map(current)
      const items = next.get(tagId) ?? []
      next.set(tagId, items.includes(itemId) ? items.filter((id) => id !== itemId) : [...items, itemId])
      return next
    })
  }
  const build = (keep: boolean, codePrefix = brand ? prefix : values.code.trim()) => {
    setRows((current) => variantRows(values.description.trim(), codePrefix, combinations(chosen, existingPairs), keep ? current : []))
    setBuiltFor(selectionKey)
  }
  const next = () => {
    if (step === 0) {
      const found = brand ? {} : validateBrand(values)
      setErrors(found)
      if (Object.keys(found).length > 0 || !anySelected) return
      if (builtFor !== selectionKey) build(true)
    }
    setStep((current) => current + 1)
  }
  const regenerate = () => {
    const fresh = brand ? generateProductCode() : values.code.trim()
    if (brand) setPrefix(fresh)
    build(false, fresh)
  }
  const submit = async () => {
    setFailure(null)
    const batch = {
      unit: values.unit.trim() || 'PCS',
      flags: values.flags,
      variants: rows.map((row) => ({ code: row.code.trim(), description: row.description, costPrice: amount(row.cost), price: amount(row.price), tagPairs: row.pairs })),
    }
    const brandFields = { code: values.code.trim(), description: values.description.trim(), manufacturerId: Number(values.manufacturerId), categoryId: Number(values.categoryId) }
    const outcome = await flight.start(
      {
        run: () => writes.submit.mutateAsync({ brandId: brand?.id ?? null, brand: brandFields, batch }),
        success: (created) => `${String(created.productIds.length || rows.length)} variant${(created.productIds.length || rows.length) === 1 ? '' : 's'} ${brand ? 'added to' : 'created for'} "${isolatedText(brandFields.description)}".`,
        failure: 'An unexpected error occurred',
      },
      { quiet: true },
    )
    if (outcome.kind === 'failed') setFailure(outcome.message)
    else if (outcome.kind === 'done') {
      showToast(outcome.message, 'success')
      onDone(outcome.result.brandId || brand?.id || null)
    }
  }
  const count = rows.length
  const finalLabel = `${brand ? 'Add' : 'Create'} ${String(count)} Variant${count === 1 ? '' : 's'}`

  return (
    <div className="catalogue-detail">
      <PageHeader title={brand ? <>Add Variants: <bdi>{brand.description}</bdi></> : 'New Product with Variants'} />
      <ol className="catalogue-steps" aria-label="Steps">
        {Steps.map((label, index) => (
          <li key={label} aria-current={index === step ? 'step' : undefined}>
            {label}
          </li>
        ))}
      </ol>
      {failure && <Alert tone="danger">{failure}</Alert>}
      {step === 0 && (
        <div className="catalogue-form-grid">
          <Card title="Brand">
            <TextField
              label="Code"
              value={values.code}
              error={errors.code}
              disabled={brand !== null}
              onChange={(event) => { set({ code: event.target.value }) }}
              trailing={brand === null && <IconButton icon={<RefreshCw size={14} />} label="Generate code" onClick={() => { set({ code: generateProductCode() }) }} />}
            />
            <TextField label="Name" value={values.description} error={errors.description} disabled={brand !== null} onChange={(event) => { set({ description: event.target.value }) }} />
            {brand === null && (
              <>
                <ChoiceField label="Manufacturer" empty="Choose a manufacturer" value={values.manufacturerId} error={errors.manufacturerId} options={manufacturers.data ?? []} onChange={(manufacturerId) => { set({ manufacturerId }) }} onAdd={() => { setAdding('manufacturer') }} />
                <ChoiceField label="Category" empty="Choose a category" value={values.categoryId} error={errors.categoryId} options={categories.data ?? []} onChange={(categoryId) => { set({ categoryId }) }} onAdd={() => { setAdding('category') }} />
                <TextField label="Unit" value={values.unit} onChange={(event) => { set({ unit: event.target.value }) }} />
                {VariantFlags.map((flag) => (
                  <Checkbox key={flag} checked={values.flags[flag] ?? false} onChange={(event) => { set({ flags: { ...values.flags, [flag]: event.target.checked } }) }} label={FlagLabels[flag]} />
                ))}
              </>
            )}
          </Card>
          <Card title="Attributes" actions={<Button size="sm" onClick={() => { setCreatingAttribute(true) }}>Create Attribute</Button>}>
            {tagChoices.isLoading && <p className="catalogue-sub">Loading attributes…</p>}
            {!tagChoices.isLoading && tagChoices.tags.length === 0 && <p className="catalogue-sub">No attributes with options yet.</p>}
            {tagChoices.tags.map((tag) => (
              <fieldset key={tag.id} className="catalogue-tag-field">
                <legend>{tag.description}</legend>
                <div className="catalogue-chip-choices">
                  {tag.items.map((item) => (
                    <Checkbox key={item.id} checked={selected.get(tag.id)?.includes(item.id) ?? false} onChange={() => { toggle(tag.id, item.id) }} label={item.description} />
                  ))}
                </div>
                <OptionAdder tagId={tag.id} onAdded={(itemId) => { toggle(tag.id, itemId) }} />
              </fieldset>
            ))}
          </Card>
        </div>
      )}
      {step === 1 && (
        <Card title={`Variants (${String(count)})`} actions={<Button icon={<RefreshCw size={14} />} onClick={regenerate}>Regenerate</Button>}>
          {count === 0 ? (
            <p className="catalogue-sub">All variants have been removed. Go back to adjust selections or regenerate.</p>
          ) : (
            <Table label="New variants">
              <TableHead titles={['Code', 'Name', '']} />
              <tbody>
                {rows.map((row, index) => (
                  <tr key={row.key}>
                    <td>
                      <Input aria-label={`Code of ${isolatedText(row.description)}`} value={row.code} onChange={(event) => { setRows((current) => current.map((entry, at) => (at === index ? { ...entry, code: event.target.value } : entry))) }} />
                    </td>
                    <td>{row.description}</td>
                    <td>
                      <IconButton icon={<Trash2 size={14} />} label={`Remove ${isolatedText(row.description)}`} variant="ghost" onClick={() => { setRows((current) => current.filter((_, at) => at !== index)) }} />
                    </td>
                  </tr>
                ))}
              </tbody>
            </Table>
          )}
          {brand && brand.variants.length > 0 && (
            <Table label="Existing variants">
              <TableHead titles={['Code', 'Name', '']} />
              <tbody>
                {brand.variants.map((variant) => (
                  <tr key={variant.productId}>
                    <td>{variant.code}</td>
                    <td>{variant.description}</td>
                    <td><Badge>Existing</Badge></td>
                  </tr>
                ))}
              </tbody>
            </Table>
          )}
        </Card>
      )}
      {step === 2 && (
        <>
          <Card title="Apply to all">
            <div className="catalogue-ratio">
              <TextField label="Cost" type="number" value={all.cost} onChange={(event) => { const next = { ...all, cost: event.target.value }; setAll({ ...next, price: allPricingPrice(next, rounding) }) }} />
              <TextField label="Markup %" type="number" value={all.markup} onChange={(event) => { const next = { ...all, markup: event.target.value }; setAll({ ...next, price: allPricingPrice(next, rounding) }) }} />
              <TextField label="Price" type="number" value={all.price} onChange={(event) => { setAll({ ...all, price: event.target.value }) }} />
              <Button onClick={() => { setRows((current) => applyToAll(current, all, rounding)) }}>Apply</Button>
            </div>
          </Card>
          <Card title="Pricing">
            <Table label="Variant pricing">
              <TableHead titles={['Code', 'Name', 'Cost', 'Markup %', 'Price']} />
              <tbody>
                {rows.map((row, index) => {
                  const change = (patch: Partial<Pick<VariantRow, 'cost' | 'markup' | 'price'>>) => {
                    setRows((current) => current.map((entry, at) => (at === index ? withRowPricing(entry, patch, rounding) : entry)))
                  }
                  return (
                    <tr key={row.key}>
                      <td>{row.code}</td>
                      <td>{row.description}</td>
                      <td><Input type="number" aria-label={`Cost of ${isolatedText(row.description)}`} value={row.cost} onChange={(event) => { change({ cost: event.target.value }) }} /></td>
                      <td><Input type="number" aria-label={`Markup of ${isolatedText(row.description)}`} value={row.markup} onChange={(event) => { change({ markup: event.target.value }) }} /></td>
                      <td><Input type="number" aria-label={`Price of ${isolatedText(row.description)}`} value={row.price} onChange={(event) => { change({ price: event.target.value }) }} /></td>
                    </tr>
                  )
                })}
              </tbody>
            </Table>
          </Card>
        </>
      )}
      <div className="catalogue-form-actions">
        <Button onClick={() => { if (step === 0) onDone(brand?.id ?? null); else setStep((current) => current - 1) }} disabled={flight.busy}>
          {step === 0 ? 'Cancel' : 'Back'}
        </Button>
        {step < 2 ? (
          <Button variant="primary" onClick={next} disabled={(step === 0 && !anySelected) || (step === 1 && count === 0)}>
            Next
          </Button>
        ) : (
          <Button variant="primary" busy={flight.busy} busyText="Saving…" disabled={count === 0} onClick={() => void submit()}>
            {finalLabel}
          </Button>
        )}
      </div>
      {creatingAttribute && (
        <AttributeDialog
          onClose={() => { setCreatingAttribute(false) }}
          onCreated={(tagId, itemIds) => { setSelected((current) => new Map(current).set(tagId, itemIds)) }}
        />
      )}
      {adding && <InlineCreateDialog kind={adding} onClose={() => { setAdding(null) }} onCreated={(id) => { set(adding === 'category' ? { categoryId: String(id) } : { manufacturerId: String(id) }) }} />}
    </div>
  )
}

import { useState } from 'react'
import { RefreshCw } from 'lucide-react'
import { Button, IconButton } from '../../kit/Button.tsx'
import { ConfirmDialog } from '../../kit/ConfirmDialog.tsx'
import { Input, TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { Table, TableHead } from '../../kit/Table.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { useBrand, useUpdateBrand } from './brandQueries.ts'
import type { BrandDetail, RenamePreviewRow } from './brandRecords.ts'
import { BrandService, VariantFlags, type BrandUpdate, type VariantFlag } from './brandService.ts'
import { ChoiceField } from './ChoiceField.tsx'
import { InlineCreateDialog, type InlineKind } from './InlineCreateDialog.tsx'
import { generateProductCode } from './productCode.ts'
import { useClassification } from './productQueries.ts'
import { FlagLabels, validateBrand, type BrandErrors } from './variantPlan.ts'
import { isolatedText } from '../../kit/isolatedText.ts'
import { Checkbox } from '../../kit/Checkbox.tsx'

interface EditorValues {
  code: string
  description: string
  manufacturerId: string
  categoryId: string
  flags: Record<VariantFlag, boolean>
}

// A flag starts on only when every variant has it on.
const valuesOf = (brand: BrandDetail): EditorValues => ({
  code: brand.code,
  description: brand.description,
  manufacturerId: brand.manufacturerId ? String(brand.manufacturerId) : '',
  categoryId: brand.categoryId ? String(brand.categoryId) : '',
  flags: Object.fromEntries(VariantFlags.map((flag) => [flag, brand.variants.length > 0 && brand.variants.every((variant) => variant[flag])])) as Record<VariantFlag, boolean>,
})

// "Edit Brand" for the brand `id`, loaded when the dialog opens.
export function BrandEditorDialog({ id, onClose }: { id: number; onClose: () => void }) {
  const brand = useBrand(id)
  if (!brand.data)
    return (
      <Modal open onClose={onClose} title="Edit Brand">
        {brand.isError ? <StateMessage kind="failed" title={describeError(brand.error, 'Failed to load brand')} /> : <StateMessage kind="empty" title="Loading brand…" />}
      </Modal>
    )
  return <BrandEditor brand={brand.data} onClose={onClose} />
}

type Stage = { kind: 'form' } | { kind: 'review'; rows: RenamePreviewRow[]; names: string[] } | { kind: 'confirm'; renames: BrandUpdate['productDescriptionUpdates'] }

function BrandEditor({ brand, onClose }: { brand: BrandDetail; onClose: () => void }) {
  const start = valuesOf(brand)
  const [values, setValues] = useState<EditorValues>(start)
  const [errors, setErrors] = useState<BrandErrors>({})
  const [failure, setFailure] = useState<string | null>(null)
  const [stage, setStage] = useState<Stage>({ kind: 'form' })
  const [adding, setAdding] = useState<InlineKind | null>(null)
  const [previewing, setPreviewing] = useState(false)
  const categories = useClassification('categories')
  const manufacturers = useClassification('manufacturers')
  const update = useUpdateBrand()
  const flight = useSingleFlight()
  const set = (patch: Partial<EditorValues>) => {
    setValues((current) => ({ ...current, ...patch }))
  }
  const changedFlags = Object.fromEntries(VariantFlags.filter((flag) => values.flags[flag] !== start.flags[flag]).map((flag) => [flag, values.flags[flag]]))
  const flagsChanged = Object.keys(changedFlags).length > 0

  const save = async (renames: BrandUpdate['productDescriptionUpdates']) => {
    setFailure(null)
    const fields = { code: values.code.trim(), description: values.description.trim(), manufacturerId: Number(values.manufacturerId), categoryId: Number(values.categoryId) }
    const outcome = await flight.start(
      { run: () => update.mutateAsync({ id: brand.id, update: { ...fields, ...(renames ? { productDescriptionUpdates: renames } : {}), flags: changedFlags } }), success: () => `"${isolatedText(fields.description)}" saved.`, failure: 'Failed to update brand' },
      { quiet: true },
    )
    if (outcome.kind === 'failed') {
      setFailure(outcome.message)
      setStage({ kind: 'form' })
    } else if (outcome.kind === 'done') {
      showToast(outcome.message, 'success')
      onClose()
    }
  }
  // Changed flags reach every variant: asked first when there are any.
  const saveAsking = (renames: BrandUpdate['productDescriptionUpdates']) => {
    if (flagsChanged && brand.variants.length > 0) setStage({ kind: 'confirm', renames })
    else void save(renames)
  }
  const submit = async () => {
    const found = validateBrand(values)
    setErrors(found)
    if (Object.keys(found).length > 0) return
    setFailure(null)
    const name = values.description.trim()
    if (name === brand.description.trim()) {
      saveAsking(undefined)
      return
    }
    setPreviewing(true)
    try {
      const rows = await BrandService.getRenamePreview(brand.id, name)
      if (rows.length === 0) saveAsking(undefined)
      else setStage({ kind: 'review', rows, names: rows.map((row) => row.proposedDescription) })
    } catch {
      setFailure('Failed to load affected products')
    } finally {
      setPreviewing(false)
    }
  }
  const count = brand.variants.length
  return (
    <>
      <FormDialog open={stage.kind === 'form'} onClose={onClose} title="Edit Brand" width="lg" busy={flight.busy || previewing} error={failure} submitLabel="Save Changes" onSubmit={() => void submit()}>
        <TextField
          label="Code"
          value={values.code}
          error={errors.code}
          onChange={(event) => { set({ code: event.target.value }) }}
          trailing={<IconButton icon={<RefreshCw size={14} />} label="Generate code" onClick={() => { set({ code: generateProductCode() }) }} />}
        />
        <TextField label="Name" value={values.description} error={errors.description} onChange={(event) => { set({ description: event.target.value }) }} />
        <ChoiceField label="Manufacturer" empty="Choose a manufacturer" value={values.manufacturerId} error={errors.manufacturerId} options={manufacturers.data ?? []} onChange={(manufacturerId) => { set({ manufacturerId }) }} onAdd={() => { setAdding('manufacturer') }} />
        <ChoiceField label="Category" empty="Choose a category" value={values.categoryId} error={errors.categoryId} options={categories.data ?? []} onChange={(categoryId) => { set({ categoryId }) }} onAdd={() => { setAdding('category') }} />
        <div className="catalogue-chip-choices">
          {VariantFlags.map((flag) => (
            <Checkbox key={flag} checked={values.flags[flag]} onChange={(event) => { set({ flags: { ...values.flags, [flag]: event.target.checked } }) }} label={FlagLabels[flag]} />
          ))}
        </div>
      </FormDialog>
      {stage.kind === 'review' && (
        <Modal
          open
          onClose={() => { setStage({ kind: 'form' }) }}
          title="Review Product Names"
          width="xl"
          closable={!flight.busy}
          footer={
            <>
              <Button onClick={() => { setStage({ ...stage, names: stage.rows.map((row) => row.proposedDescription) }) }}>Apply brand name to all</Button>
              <Button onClick={() => { setStage({ kind: 'form' }) }}>Back</Button>
              <Button
                variant="primary"
                busy={flight.busy}
                disabled={stage.names.some((name) => name.trim() === '')}
                onClick={() => { saveAsking(stage.rows.map((row, index) => ({ productId: row.productId, description: (stage.names[index] ?? '').trim() }))) }}
              >
                Confirm &amp; Save
              </Button>
            </>
          }
        >
          <Table label="Affected products">
            <TableHead titles={['Code', 'Current name', 'New name']} />
            <tbody>
              {stage.rows.map((row, index) => (
                <tr key={row.productId}>
                  <td>{row.code}</td>
                  <td>{row.currentDescription}</td>
                  <td>
                    <Input aria-label={`New name of ${isolatedText(row.code)}`} value={stage.names[index] ?? ''} onChange={(event) => { setStage({ ...stage, names: stage.names.map((name, at) => (at === index ? event.target.value : name)) }) }} />
                  </td>
                </tr>
              ))}
            </tbody>
          </Table>
        </Modal>
      )}
      <ConfirmDialog
        open={stage.kind === 'confirm'}
        onClose={() => { setStage({ kind: 'form' }) }}
        title="Edit Brand"
        variant="primary"
        message={`This will update settings for ${String(count)} product${count === 1 ? '' : 's'} under "${isolatedText(values.description.trim())}". Continue?`}
        confirmLabel="Continue"
        loading={flight.busy}
        onConfirm={() => { if (stage.kind === 'confirm') void save(stage.renames) }}
      />
      {adding && <InlineCreateDialog kind={adding} onClose={() => { setAdding(null) }} onCreated={(created) => { set(adding === 'category' ? { categoryId: String(created) } : { manufacturerId: String(created) }) }} />}
    </>
  )
}

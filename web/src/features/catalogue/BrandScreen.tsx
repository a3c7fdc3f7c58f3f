import { useState } from 'react'
import { Plus } from 'lucide-react'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { Table, TableHead } from '../../kit/Table.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { dayTimeText } from '../../shared/format/formatters.ts'
import { BrandEditorDialog } from './BrandEditorDialog.tsx'
import { useBrand } from './brandQueries.ts'
import { BrandImagesCard } from './BrandImagesCard.tsx'
import { useProducts } from './productQueries.ts'
import { ProductRowMenu } from './ProductRowMenu.tsx'
import type { CatalogueAccess } from './catalogueAccess.ts'
import { rowPriceAccess } from './rowPriceAccess.ts'

interface Props {
  id: number
  access: CatalogueAccess
  money: (amount: number) => string
  onOpen: (path: string) => void
}

// "Brand Details": the brand, its variants' images and its variant products.
export function BrandScreen({ id, access, money, onOpen }: Props) {
  const brand = useBrand(id)
  const [editing, setEditing] = useState(false)
  // The variants' rows come from the product list, so delete and restore
  // show at once after the list is refetched.
  const products = useProducts(access.inactive)
  if (brand.isLoading) return <StateMessage kind="empty" title="Loading brand…" />
  if (brand.isError || !brand.data) return <StateMessage kind="failed" title={describeError(brand.error, 'Failed to load brand')} action={<Button onClick={() => void brand.refetch()}>Retry</Button>} />
  const detail = brand.data
  const summaries = new Map((products.data ?? []).map((product) => [product.id, product]))
  const variants = detail.variants.filter((variant) => access.inactive || (summaries.get(variant.productId)?.active ?? variant.active))
  const properties: [string, string][] = [
    ['Code', detail.code],
    ['Category', detail.category],
    ['Department', detail.department],
    ['Manufacturer', detail.manufacturer],
    ['Variants', String(variants.length)],
  ]
  return (
    <div className="catalogue-detail">
      <PageHeader
        title="Brand Details"
        subtitle={<><bdi>{detail.description}</bdi> · Last updated by {detail.updatedBy ? <bdi>{detail.updatedBy}</bdi> : '—'}{detail.updatedOn ? ` on ${dayTimeText(detail.updatedOn)}` : ''}</>}
        tools={
          <>
            <Button onClick={() => { setEditing(true) }}>Edit Brand</Button>
            <Button variant="primary" icon={<Plus size={16} />} onClick={() => { onOpen(`variants/${String(id)}`) }}>
              Add Variants
            </Button>
          </>
        }
      />
      <Card title={detail.description}>
        <dl className="catalogue-properties">
          {properties.map(([term, value]) => (
            <div key={term}><dt>{term}</dt><dd>{value || '—'}</dd></div>
          ))}
        </dl>
      </Card>
      <BrandImagesCard brandId={id} />
      <Card title={`Variant Products (${String(variants.length)})`}>
        {variants.length === 0 ? (
          <p className="catalogue-sub">No variant products created for this brand yet.</p>
        ) : (
          <Table label="Variant products">
            <TableHead titles={['Code', 'Name', 'Unit', ...(access.cost ? ['Cost'] : []), 'Price', 'Status', '']} />
            <tbody>
              {variants.map((variant) => {
                const summary = summaries.get(variant.productId)
                const active = summary?.active ?? variant.active
                return (
                  <tr key={variant.productId}>
                    <td>{variant.code}</td>
                    <td>{variant.description}</td>
                    <td>{variant.unit}</td>
                    {access.cost && <td className="num">{money(variant.costPrice)}</td>}
                    <td className="num">{money(variant.price)}</td>
                    <td><Badge tone={active ? 'success' : 'neutral'}>{active ? 'Active' : 'Inactive'}</Badge></td>
                    <td>
                      {summary && (
                        <ProductRowMenu
                          product={summary}
                          canDelete={access.inactive}
                          prices={rowPriceAccess(access)}
                          onView={() => { onOpen(`details/${String(variant.productId)}`) }}
                          onEdit={() => { onOpen(`edit/${String(variant.productId)}`) }}
                        />
                      )}
                    </td>
                  </tr>
                )
              })}
            </tbody>
          </Table>
        )}
      </Card>
      {editing && <BrandEditorDialog id={id} onClose={() => { setEditing(false) }} />}
    </div>
  )
}

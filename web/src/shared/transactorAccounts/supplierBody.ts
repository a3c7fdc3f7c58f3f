export interface SupplierFields {
  fullName: string
  rep: string
  address: string
  mobileNo: string
  emailAddress: string
}

// A supplier (or vendor) as the service saves it; `id` null creates one.
export function supplierBody(id: number | null, values: SupplierFields) {
  return { id, fullName: values.fullName.trim(), rep: values.rep.trim(), address: values.address.trim(), mobileNo: values.mobileNo.trim(), emailAddress: values.emailAddress.trim() }
}
